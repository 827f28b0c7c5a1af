#include "tools/sqrootmod/handlers.h"

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "numbers/primes.h"
#include "panel/prime_list.h"
#include "runtime/runtime.h"
#include "tools/sqrootmod/congruence.h"

namespace tools::sqrootmod {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& Text4 = Form1.Get<TextBox>("Text4");
  auto& Text5 = Form1.Get<TextBox>("Text5");
  const auto reject = [&](std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); };

  const double A = ValueOfText(Text1.Text());
  const double P = ValueOfText(Text2.Text());
  if (P > 99999) return reject("NUMBER TOO LARGE");
  if (A < 1 || Floor(A) != A) return reject("A MUST BE AN INTEGER > 0");
  if (A >= P) return reject(" A MUST BE < P");
  if (P < 1 || Floor(P) != P) return reject("P MUST BE A PRIME NUMBER !");
  // Here 2 <= P: trial division by every i from 2 to the root rejects
  // exactly the composites, which the shared table finds as well.
  if (!IsPrimeValue(P)) return reject("P MUST BE A PRIME NUMBER !");

  // X = 1, 2, ... squared modulo P until the square leaves A; X * X stays
  // below 10^10, exact in 64-bit integers as in doubles.
  const auto p = static_cast<std::uint64_t>(P);
  const std::uint64_t x = SmallestSquareRoot(static_cast<std::uint64_t>(A), p);
  if (x != 0) {
    Text3.SetText("A IS A QUADRADIC RESIDUE OF P");
    Text4.SetText(NumberText(static_cast<double>(x)));
    Text5.SetText(NumberText(static_cast<double>(p - x)));
  } else {
    Text3.SetText("A IS A QUADRATIC NON-RESIDUE OF P");
    Text4.SetText("NO SOLUTION");
    Text5.SetText("NO SOLUTION");
  }
}

void ClearClick(Form& Form1) {
  Empty(Form1, {"List1", "List2", "Text1", "Text2", "Text3", "Text4", "Text5"});
}

void PrimeListClick(Form& Form1) { FillPrimeList(Form1.Get<ListBox>("List1"), 3, 10000, "  "); }

void MorePrimeListClick(Form& Form1) {
  FillPrimeList(Form1.Get<ListBox>("List2"), 10001, 100000, "  ");
}

}  // namespace tools::sqrootmod
