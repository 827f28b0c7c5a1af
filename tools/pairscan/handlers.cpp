#include "tools/pairscan/handlers.h"

#include <string>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::pairscan {

using namespace toolbox;

namespace {

// Two blanks, the smaller member, five blanks, the larger member.
std::string PairEntry(double k, double s) {
  std::string entry = "  ";
  entry += NumberText(k);
  entry += "     ";
  entry += NumberText(s);
  return entry;
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE INTEGER > 0", {"Text1"});
  if (N > 99000000) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});

  int count = 0;
  const double E = N + 1000000;
  // 1 is not taken for a prime: the scan then starts at 2. Every candidate
  // lies between 2 and 100000002, where dividing by the primes up to the root
  // gives the verdicts of trial division by every whole number.
  for (double k : CountedLoop(N == 1 ? 2 : N, E)) {
    if (!IsPrimeValue(k)) continue;
    const double s = k + 2;
    if (!IsPrimeValue(s)) continue;
    count = count + 1;
    if (count == 21) return;
    List1.AddItem(PairEntry(k, s));
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1"}); }

}  // namespace tools::pairscan
