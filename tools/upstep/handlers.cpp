#include "tools/upstep/handlers.h"

#include <cstdint>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::upstep {

using namespace toolbox;

namespace {

// The smallest prime above n. The candidates n + 1, n + 2, ... are tried in
// turn; trial division by the primes up to a candidate's root gives the same
// verdicts as trying 2 and every odd number up to it (exact below 2^40, and
// the search stays below 10^12 + 40).
std::uint64_t NextPrimeAbove(std::uint64_t n) {
  std::uint64_t m = n + 1;
  while (!IsPrime(m)) ++m;
  return m;
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");

  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE AN INTEGER > 0", {"Text1"});
  if (N > 999999999999) return Refuse(Form1, "NUMBER TOO LARGE", {"Text1"});
  const std::uint64_t M = NextPrimeAbove(static_cast<std::uint64_t>(N));
  Text2.SetText(NumberText(static_cast<double>(M)));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2"}); }

}  // namespace tools::upstep
