#pragma once

namespace toolbox {
class Form;
}

namespace tools::sqremain {

void PrimeListClick(toolbox::Form& Form1);  // Command1 "generates prime numbers"
void RunClick(toolbox::Form& Form1);        // Command2 "RUN"
void ClearClick(toolbox::Form& Form1);      // Command3 "CLEAR"

}  // namespace tools::sqremain
