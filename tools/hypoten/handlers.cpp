#include "tools/hypoten/handlers.h"

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "numbers/exact_decimal.h"
#include "runtime/runtime.h"
#include "tools/hypoten/triple.h"

namespace tools::hypoten {

using namespace toolbox;

namespace {

// The most digits M may have (N, below M, has no more): with a thousand, RUN
// answers at once.
constexpr std::int64_t kMaxDigits = 1000;

// Every rejection empties both input boxes, whichever value failed.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  // Each input is the exact number typed: one past 2^53 is taken as it
  // stands, not as the nearest double.
  const ExactDecimal M = ExactValueOfText(Form1.Get<TextBox>("Text1").Text());
  if (!M.IsInteger() || M < 1) return Reject(Form1, "M MUST BE INTEGER > 0");
  if (M.IntegerDigits() > kMaxDigits) return Reject(Form1, "M MUST HAVE AT MOST 1000 DIGITS");
  const ExactDecimal N = ExactValueOfText(Form1.Get<TextBox>("Text2").Text());
  if (N >= M) return Reject(Form1, "N MUST BE < M");
  if (!N.IsInteger() || N < 1) return Reject(Form1, "N MUST BE INTEGER > 0");

  // The terms are exact whole numbers, shown as plain digits, so none
  // overflows to an infinity or rounds from 2^53 on.
  const Triple triple = EuclidTriple(M.WholeDigits(), N.WholeDigits());
  List1.AddItem("    " + triple.a + "^2   =    " + triple.b + "^2   + " + triple.c + "^2");
}

void ClearClick(Form& Form1) {
  Form1.Get<TextBox>("Text1").SetText("");
  Form1.Get<TextBox>("Text2").SetText("");
  Form1.Get<ListBox>("List1").Clear();
}

void ExitClick(Form&) { EndProgram(); }

}  // namespace tools::hypoten
