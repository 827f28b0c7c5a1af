#include "tools/decompose/handlers.h"

#include <cstdint>
#include <vector>

#include "forms/form.h"
#include "numbers/divisors.h"
#include "runtime/runtime.h"

namespace tools::decompose {

using namespace toolbox;

namespace {

// The prime factors of n >= 1 in rising order, with repeats; 1 alone for
// n = 1. Trying 2 and then 3, 5, 7, 9, ... while the divisor's square does
// not pass what is left, and dividing by the primes alone, find the same
// factors in the same order.
std::vector<std::uint64_t> PrimeFactors(std::uint64_t n) {
  if (n == 1) return {1};
  std::vector<std::uint64_t> factors;
  for (const auto& [prime, exponent] : PrimePowers(n))
    factors.insert(factors.end(), exponent, prime);
  return factors;
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");

  Form1.Cls();
  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE INTEGER > 0", {"Text1"});
  if (N > 1111111111) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});
  // Eight empty lines put the product below the input box.
  for (int line = 0; line < 8; ++line) Form1.Print();
  bool first = true;
  for (const std::uint64_t d : PrimeFactors(static_cast<std::uint64_t>(N))) {
    if (!first) Form1.Print({"*"}, kKeepLine);
    Form1.Print({static_cast<double>(d)}, kKeepLine);
    first = false;
  }
}

void ClearClick(Form& Form1) {
  Form1.Get<TextBox>("Text1").SetText("");
  Form1.Cls();
}

void ExitClick(Form&) { EndProgram(); }

}  // namespace tools::decompose
