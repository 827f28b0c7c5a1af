#pragma once

namespace toolbox {
class Form;
}

namespace tools::sqrootmod {

void PrimeListClick(toolbox::Form& Form1);      // Command1 "CLICK  FOR  PRIME  NUMBERS"
void RunClick(toolbox::Form& Form1);            // Command2 "R  U  N"
void ClearClick(toolbox::Form& Form1);          // Command4 "C L E A R"
void MorePrimeListClick(toolbox::Form& Form1);  // Command5 "MORE  PRIME  NUMBERS"

}  // namespace tools::sqrootmod
