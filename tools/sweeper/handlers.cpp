#include "tools/sweeper/handlers.h"

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::sweeper {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& List1 = Form1.Get<ListBox>("List1");

  // The list empties before any check, so a rejected input leaves it empty.
  List1.Clear();
  double L = ValueOfText(Text1.Text());
  double count = 0;
  if (Floor(L) != L || L < 0)
    return Refuse(Form1, "LOWER LIMIT MUST BE AN INTEGER > = 0", {"Text1", "Text2"});
  const double U = ValueOfText(Text2.Text());
  if (Floor(U) != U || U < 1) return Refuse(Form1, "UPPER LIMIT MUST BE AN INTEGER > 0", {"Text2"});
  if (U - L > 10000) return Refuse(Form1, "INTERVAL TOO LARGE !", {"Text2"});
  if (L > 1000000000) return Refuse(Form1, "NUMBER TO LARGE !", {"Text1", "Text2"});
  if (U <= L) return Refuse(Form1, "UPPER LIMIT MUST BE > LOWER LIMIT !", {"Text2"});
  if (L == 0 || L == 1) L = 2;

  for (double k : CountedLoop(L, U)) {
    // Trial division by every number from 2 to the root and by the primes
    // alone give the same verdict on every k >= 2.
    if (!IsPrimeValue(k)) continue;
    List1.AddItem(" " + NumberText(k));
    count = count + 1;
  }
  Text3.SetText(PlainNumberText(count));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "List1"}); }

}  // namespace tools::sweeper
