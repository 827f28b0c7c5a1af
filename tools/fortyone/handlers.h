#pragma once

namespace toolbox {
class Form;
}

namespace tools::fortyone {

void RunClick(toolbox::Form& Form1);    // Command1 "R  U  N"
void ClearClick(toolbox::Form& Form1);  // Command2 "C L E A R"

}  // namespace tools::fortyone
