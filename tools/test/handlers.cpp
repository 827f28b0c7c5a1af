/*
 * Tests the whole number in Text1 for primality by trial division and writes the verdict, with the
 * first divisor found, to Text2.
 */
#include "tools/test/handlers.h"

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::test {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");

  const double N = ValueOfText(Text1.Text());
  if (N > 9999999999) return Refuse(Form1, "NUMBER TOO LARGE", {"Text1"});
  if (Floor(N) != N || N < 2) return Refuse(Form1, "N MUST BE AN INTEGER > = 2", {"Text1"});
  // N = 2 is even yet prime, so it must skip this branch.
  if (Floor(N / 2) == N / 2 && N > 2) {
    Text2.SetText("NOT A PRIME NUMBER : DIVISIBLE BY 2");
    return;
  }
  // A composite N has a divisor no greater than its root: 35 stops at 5.
  for (double i : CountedLoop(3, SquareRoot(N))) {
    if (Floor(N / i) == N / i) {
      Text2.SetText("NOT A PRIME NUMBER: DIVISIBLE BY" + NumberText(i));
      return;
    }
  }
  Text2.SetText("PRIME NUMBER");
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2"}); }

}  // namespace tools::test
