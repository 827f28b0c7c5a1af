#pragma once

namespace toolbox {
class Form;
}

namespace tools::aliquot {

void RunClick(toolbox::Form& Form1);    // Command3 "R   U   N"
void ClearClick(toolbox::Form& Form1);  // Command1 "C L E A R"

}  // namespace tools::aliquot
