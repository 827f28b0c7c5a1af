#pragma once

namespace toolbox {
class Form;
}

namespace tools::desert {

void RunClick(toolbox::Form& Form1);    // Command1 "R U N"
void ClearClick(toolbox::Form& Form1);  // Command2 "CLEAR"

}  // namespace tools::desert
