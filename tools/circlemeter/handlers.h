#pragma once

namespace toolbox {
class Form;
}

namespace tools::circlemeter {

void RunClick(toolbox::Form& Form1);        // Command1 "R  U  N"
void ClearClick(toolbox::Form& Form1);      // Command3 "C L E A R"
void VScroll1Change(toolbox::Form& Form1);  // the scroll bar's value changed
void VScroll1Scroll(toolbox::Form& Form1);  // its thumb is being dragged

}  // namespace tools::circlemeter
