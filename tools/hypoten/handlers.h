#pragma once

namespace toolbox {
class Form;
}

namespace tools::hypoten {

void RunClick(toolbox::Form& Form1);    // Command1 "CREATE  PYTHAGOREAN  TRIPLE"
void ClearClick(toolbox::Form& Form1);  // Command2 "C L E A R"

}  // namespace tools::hypoten
