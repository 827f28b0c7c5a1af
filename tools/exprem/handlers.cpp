#include "tools/exprem/handlers.h"

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "numbers/exact_decimal.h"
#include "runtime/runtime.h"
#include "tools/exprem/modular_power.h"

namespace tools::exprem {

using namespace toolbox;

namespace {

// The most digits an input may have: with a thousand each, RUN answers at
// once.
constexpr std::int64_t kMaxDigits = 1000;

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& Text4 = Form1.Get<TextBox>("Text4");

  // Each input is the exact number typed: one past 2^53 is taken as it
  // stands, not as the nearest double. A rejected input changes no box: Text3
  // keeps the previous result.
  const ExactDecimal A = ExactValueOfText(Text1.Text());
  if (A < 1 || !A.IsInteger()) return ShowMessage("A MUST BE INTEGER > 0");
  if (A.IntegerDigits() > kMaxDigits) return ShowMessage("A MUST HAVE AT MOST 1000 DIGITS");
  const ExactDecimal B = ExactValueOfText(Text2.Text());
  if (B < 1 || !B.IsInteger()) return ShowMessage("B MUST BE INTEGER > 0");
  if (B.IntegerDigits() > kMaxDigits) return ShowMessage("B MUST HAVE AT MOST 1000 DIGITS");
  const ExactDecimal C = ExactValueOfText(Text4.Text());
  if (C < 1 || !C.IsInteger()) return ShowMessage("C MUST BE INTEGER > 0");
  if (C.IntegerDigits() > kMaxDigits) return ShowMessage("C MUST HAVE AT MOST 1000 DIGITS");

  // The power is taken on exact integers, at once for any B.
  const std::string R = ModularPower(A.WholeDigits(), B.WholeDigits(), C.WholeDigits());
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
