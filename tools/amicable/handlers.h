#pragma once

namespace toolbox {
class Form;
}

namespace tools::amicable {

void Scan1Click(toolbox::Form& Form1);  // Command1 "AMICABLE  <  10000"
void Scan2Click(toolbox::Form& Form1);  // Command2 "10000 < AM. < 20000"
void Scan3Click(toolbox::Form& Form1);  // Command3 "20000 < AM. < 70000"
void Scan4Click(toolbox::Form& Form1);  // Command4 "70000 < AM. < 100000"
void ClearClick(toolbox::Form& Form1);  // Command5 "C   L   E   A   R"

}  // namespace tools::amicable
