#include "tools/brenholt/handlers.h"

#include <string>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::brenholt {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();

  const double N = ValueOfText(Text1.Text());
  if (N > 100000) return Refuse(Form1, "NUMBER TOO LARGE!", {"Text1"});
  if (Floor(N / 2) != N / 2) return Refuse(Form1, "N MUST BE AN EVEN NUMBER!", {"Text1"});
  if (Floor(N) != N || N < 4)
    return Refuse(Form1, "N MUST BE AN INTEGER EVEN NUMBER > 2", {"Text1"});

  // Trial division of every number from 2 up to the root finds a divisor
  // exactly when a prime up to the root divides; N stays below 2^17.
  for (double p : CountedLoop(2, N / 2)) {
    if (!IsPrimeValue(p)) continue;
    const double q = N - p;
    if (IsPrimeValue(q)) {
      List1.AddItem(std::string(" ") + NumberText(N) + "   =   " + NumberText(p) + "   +   " +
                    NumberText(q));
    }
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1"}); }

}  // namespace tools::brenholt
