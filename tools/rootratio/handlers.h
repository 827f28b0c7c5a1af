#pragma once

namespace toolbox {
class Form;
}

namespace tools::rootratio {

void RunClick(toolbox::Form& Form1);    // Command1 "R   U   N"
void ClearClick(toolbox::Form& Form1);  // Command3 "C L E A R"

}  // namespace tools::rootratio
