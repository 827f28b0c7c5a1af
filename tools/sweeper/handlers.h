#pragma once

namespace toolbox {
class Form;
}

namespace tools::sweeper {

void RunClick(toolbox::Form& Form1);    // Command1 "FIND   PRIME   NUMBERS"
void ClearClick(toolbox::Form& Form1);  // Command2 "C L E A R"

}  // namespace tools::sweeper
