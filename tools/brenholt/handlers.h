#pragma once

namespace toolbox {
class Form;
}

namespace tools::brenholt {

void RunClick(toolbox::Form& Form1);    // Command1 "RUN"
void ClearClick(toolbox::Form& Form1);  // Command2 "C  L  E  A  R"

}  // namespace tools::brenholt
