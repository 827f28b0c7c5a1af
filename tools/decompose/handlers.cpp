#include "tools/decompose/handlers.h"

#include <cstdint>
#include <vector>

#include "forms/form.h"
#include "numbers/divisors.h"
#include "runtime/runtime.h"

namespace tools::decompose {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");

  Form1.Cls();
  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE INTEGER > 0", {"Text1"});
  if (N > 1111111111) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});
  // Eight empty lines put the product below the input box.
  for (int line = 0; line < 8; ++line) Form1.Print();
  // Trying 2 and then 3, 5, 7, 9, ... while the divisor's square does not
  // pass what is left, and dividing by the primes alone, find the same
  // factors in the same order. What is left at the end is the last factor:
  // 1 itself for N = 1.
  std::vector<std::uint64_t> factors = PrimeFactors(static_cast<std::uint64_t>(N));
  if (factors.empty()) factors.push_back(1);
  bool first = true;
  for (const std::uint64_t d : factors) {
    if (!first) Form1.Print({"*"}, kKeepLine);
    Form1.Print({static_cast<double>(d)}, kKeepLine);
    first = false;
  }
}

void ClearClick(Form& Form1) {
  Empty(Form1, {"Text1"});
  Form1.Cls();
}

}  // namespace tools::decompose
