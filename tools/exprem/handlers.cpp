#include "tools/exprem/handlers.h"

#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/exprem/modular_power.h"

namespace tools::exprem {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& Text4 = Form1.Get<TextBox>("Text4");

  // A rejected input changes no box: Text3 keeps the previous result.
  const double A = ValueOfText(Text1.Text());
  if (A < 1 || Floor(A) != A) return ShowMessage("A MUST BE INTEGER > 0");
  const double B = ValueOfText(Text2.Text());
  if (B < 1 || Floor(B) != B) return ShowMessage("B MUST BE INTEGER > 0");
  const double C = ValueOfText(Text4.Text());
  if (C < 1 || Floor(C) != C) return ShowMessage("C MUST BE INTEGER > 0");

  // There is no upper bound on A, B or C, so the power is taken on exact
  // integers: at once for any B, and exact where A x C passes 2^53.
  const std::string R = ModularPower(A, B, C);
  // A blank and the digits, as NumberText shows integers below 10^15; a
  // larger remainder shows all its digits the same way, to stay exact.
  Text3.SetText(" " + R);
}

void ClearClick(Form& Form1) {
  Form1.Get<TextBox>("Text1").SetText("");
  Form1.Get<TextBox>("Text2").SetText("");
  Form1.Get<TextBox>("Text3").SetText("");
  Form1.Get<TextBox>("Text4").SetText("");
}

void ExitClick(Form&) { EndProgram(); }

}  // namespace tools::exprem
