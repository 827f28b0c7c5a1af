#pragma once

namespace toolbox {
class Form;
}

namespace tools::zelphine {

void RunClick(toolbox::Form& Form1);    // Command1 "R  U  N"
void ClearClick(toolbox::Form& Form1);  // Command3 "CLEAR"

}  // namespace tools::zelphine
