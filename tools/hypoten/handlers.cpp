#include "tools/hypoten/handlers.h"

#include <string_view>

#include "forms/form.h"
#include "numbers/exact_whole.h"
#include "runtime/runtime.h"
#include "tools/hypoten/triple.h"

namespace tools::hypoten {

using namespace toolbox;

namespace {

// Every rejection empties both input boxes, whichever value failed.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  // Each input is the exact number typed: one past 2^53 is taken as it
  // stands, not as the nearest double. N, below M, has no more digits than M.
  const ExactWhole M = ReadExactWhole(Form1.Get<TextBox>("Text1").Text(), "M");
  if (M.refusal) return Reject(Form1, *M.refusal);
  const ExactWhole N = ReadExactWhole(Form1.Get<TextBox>("Text2").Text(), "N");
  if (N.value >= M.value) return Reject(Form1, "N MUST BE < M");
  if (N.refusal) return Reject(Form1, *N.refusal);

  // The terms are exact whole numbers, shown as plain digits, so none
  // overflows to an infinity or rounds from 2^53 on.
  const Triple triple = EuclidTriple(M.value.WholeDigits(), N.value.WholeDigits());
  List1.AddItem("    " + triple.a + "^2   =    " + triple.b + "^2   + " + triple.c + "^2");
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "List1"}); }

}  // namespace tools::hypoten
