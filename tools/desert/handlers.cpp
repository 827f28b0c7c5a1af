#include "tools/desert/handlers.h"

#include <string>
#include <string_view>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"
#include "tools/desert/deserts.h"

namespace tools::desert {

using namespace toolbox;

namespace {

// Every rejection empties both input boxes; the sentence in Text3 stays.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");

  double A = ValueOfText(Text1.Text());
  if (Floor(A) != A || A < 1) return Reject(Form1, "A MUST BE AN INTEGER >0");
  if (A > 10000000) return Reject(Form1, "MAX. A = 10000000");
  const double B = ValueOfText(Text2.Text());
  if (Floor(B) != B || B < 1) return Reject(Form1, "B MUST BE AN INTEGER >0");
  if (B - A > 100000) return Reject(Form1, "MAX. INTERVAL = 100000");
  if (B <= A) return Reject(Form1, "B MUST BE > A !");
  if (B > 10000000) return Reject(Form1, "MAX. B = 10000000");

  const std::string range = "FROM" + NumberText(A) + " TO" + NumberText(B);
  // 1 is not prime and 2 is: a range that starts at 1 or 2 measures its first
  // distance from the prime 2, and its odd candidates begin at 3.
  const bool fromTwo = A <= 2;
  if (Floor(A / 2) == A / 2) A = A + 1;
  const double start = fromTwo ? 2 : A;
  const Distance widest = WidestDistance(start, fromTwo ? 3 : A, B);

  if (widest.gap > 0) {
    Text3.SetText("BETWEEN" + NumberText(widest.lo) + " AND" + NumberText(widest.hi) +
                  " THERE IS AN INTERVAL OF" + NumberText(widest.gap - 1) + " NON-PRIMES");
  } else if (fromTwo || IsPrimeValue(start)) {
    // No prime follows the start, so the start is the range's only prime.
    Text3.SetText(range + " THERE IS ONLY ONE PRIME NUMBER:" + NumberText(start));
  } else {
    Text3.SetText(range + " THERE IS NO PRIME NUMBER");
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3"}); }

}  // namespace tools::desert
