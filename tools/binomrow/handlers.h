#pragma once

namespace toolbox {
class Form;
}

namespace tools::binomrow {

void RunClick(toolbox::Form& Form1);    // cmdGo "RUN"
void ClearClick(toolbox::Form& Form1);  // Command1 "CLEAR"
void AboutClick(toolbox::Form& Form1);  // mnuAbout "&About"

}  // namespace tools::binomrow
