#include "tools/exprem/handlers.h"

#include <string>

#include "forms/form.h"
#include "numbers/exact_whole.h"
#include "runtime/runtime.h"
#include "tools/exprem/modular_power.h"

namespace tools::exprem {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& Text4 = Form1.Get<TextBox>("Text4");

  // Each input is the exact number typed: one past 2^53 is taken as it
  // stands, not as the nearest double. A rejected input changes no box: Text3
  // keeps the previous result.
  const ExactWhole A = ReadExactWhole(Text1.Text(), "A");
  if (A.refusal) return ShowMessage(*A.refusal);
  const ExactWhole B = ReadExactWhole(Text2.Text(), "B");
  if (B.refusal) return ShowMessage(*B.refusal);
  const ExactWhole C = ReadExactWhole(Text4.Text(), "C");
  if (C.refusal) return ShowMessage(*C.refusal);

  // The power is taken on exact integers, at once for any B.
  const std::string R =
      ModularPower(A.value.WholeDigits(), B.value.WholeDigits(), C.value.WholeDigits());
  // A blank and the digits, as NumberText shows integers below 10^15; a
  // larger remainder shows all its digits the same way, to stay exact.
  Text3.SetText(" " + R);
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "Text4"}); }

}  // namespace tools::exprem
