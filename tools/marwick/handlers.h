#pragma once

namespace toolbox {
class Form;
}

namespace tools::marwick {

void RunClick(toolbox::Form& Form1);    // Command1 "RUN"
void ClearClick(toolbox::Form& Form1);  // Command2 "CLEAR"

}  // namespace tools::marwick
