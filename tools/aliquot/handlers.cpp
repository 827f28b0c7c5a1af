#include "tools/aliquot/handlers.h"

#include <cstdint>

#include "forms/form.h"
#include "numbers/divisors.h"
#include "runtime/runtime.h"

namespace tools::aliquot {

using namespace toolbox;

namespace {

// The sum of the proper divisors of a term. Trial division by every i up to
// M/2 and the prime factors of M give the same sum; the terms summed stay at
// or below 630000, so the sums are exact as number values.
double SumOfProperDivisors(double M) {
  return static_cast<double>(ProperDivisorSum(static_cast<std::uint64_t>(M)));
}

std::string ReachesOne(double terms) {
  return "The s. reaches 1 in" + NumberText(terms) + " terms";
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& List1 = Form1.Get<ListBox>("List1");

  // The list empties before any check; Text2 keeps its verdict until the next.
  List1.Clear();
  double N = ValueOfText(Text1.Text());
  if (N > 100000) return Refuse(Form1, "NUMBER TOO LARGE", {"Text1"});
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE AN INTEGER > 0", {"Text1"});
  List1.AddItem(NumberText(N));
  // The sequence of 1 is already at 1: it ends with its one term. (Summing
  // the divisors of 1 would give 0, and 0 again forever after.)
  if (N == 1) {
    Text2.SetText(ReachesOne(1));
    return;
  }

  const double start = N;
  double count = 0;
  for (;;) {
    const double s = SumOfProperDivisors(N);
    List1.AddItem(NumberText(s));
    count = count + 1;
    if (s > 630000) return Text2.SetText("NUMBERS TOO LARGE !");
    if (count == 100) return Text2.SetText("STOP HERE !");
    if (s == 1) return Text2.SetText(ReachesOne(count + 1));
    if (count == 1 && s == start) return Text2.SetText("PERFECT NUMBER!");
    if (count == 2 && s == start) return Text2.SetText("AMICABLE NUMBERS !");
    if (s == start) return Text2.SetText("SOCIABLE NUMBERS !");
    N = s;
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"List1", "Text1", "Text2"}); }

}  // namespace tools::aliquot
