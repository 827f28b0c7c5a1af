#pragma once

namespace toolbox {
class Form;
}

namespace tools::order {

void RunClick(toolbox::Form& Form1);        // Command1 "R   U   N"
void ClearClick(toolbox::Form& Form1);      // Command2 "C L E A R"
void PrimeListClick(toolbox::Form& Form1);  // Command4 "CLICK FOR PRIME NUMBERS"

}  // namespace tools::order
