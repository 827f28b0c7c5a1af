#pragma once

namespace toolbox {
class Form;
}

namespace tools::decompose {

void RunClick(toolbox::Form& Form1);    // Command1 "FACTOR"
void ClearClick(toolbox::Form& Form1);  // Command2 "CLEAR"

}  // namespace tools::decompose
