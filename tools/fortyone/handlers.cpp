/*
 * Tabulates x * x - x + 41 for x from A to B and tells for each value whether it is prime or which
 * smallest prime divides it. The limits on A and B are checked first, since the factor search
 * relies on them, and the number of primes found is shown at the end.
 */
#include "tools/fortyone/handlers.h"

#include <cstdint>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::fortyone {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  double count = 0;

  const double A = ValueOfText(Text1.Text());
  // With the range limit below, x stays at or under 51000 and s at or under 2600949041, which is
  // what keeps s below 2^32.
  if (A > 50000) return Refuse(Form1, "NUMBER TOO LARGE: MAX A = 50000", {"Text1", "Text2"});
  if (Floor(A) != A || A < 1) return Refuse(Form1, "A MUST BE AN INTEGER > 0", {"Text1", "Text2"});
  const double B = ValueOfText(Text2.Text());
  if (Floor(B) != B || B < 1) return Refuse(Form1, "B MUST BE AN INTEGER > 0", {"Text1", "Text2"});
  // A has already passed its own checks here, so only B's box is named.
  if (B <= A) return Refuse(Form1, "B MUST BE > A !", {"Text2"});
  if (B - A > 1000) return Refuse(Form1, "RANGE (B - A)  MAX. 1000 !", {"Text1", "Text2"});

  for (double x : CountedLoop(A, B)) {
    const double s = x * x - x + 41;
    // s is odd and below 2^32, so its smallest prime factor is the first
    // number from 3 up to its root that divides it.
    const auto divisor = static_cast<double>(SmallestPrimeFactor(static_cast<std::uint64_t>(s)));
    const std::string head = "x =" + NumberText(x) + "     " + NumberText(s) + "     ";
    // A prime is its own smallest prime factor, so a smaller divisor means a composite: x = 41
    // gives 1681 and the divisor 41.
    if (divisor < s) {
      List1.AddItem(head + "DIVISIBLE BY" + NumberText(divisor));
    } else {
      List1.AddItem(head + "PRIME NUMBER");
      count = count + 1;
    }
  }
  Text3.SetText(NumberText(count));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "List1"}); }

}  // namespace tools::fortyone
