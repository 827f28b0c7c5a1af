#pragma once

namespace toolbox {
class Form;
}

namespace tools::least {

void PrimeListClick(toolbox::Form& Form1);  // Command1 "CLICK FOR PRIME NUMBERS"
void RunClick(toolbox::Form& Form1);        // Command2 "RUN"
void ClearClick(toolbox::Form& Form1);      // Command4 "CLEAR"

}  // namespace tools::least
