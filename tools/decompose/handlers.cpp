#include "tools/decompose/handlers.h"

#include <cstdint>
#include <vector>

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::decompose {

using namespace toolbox;

namespace {

// The prime factors of n >= 1 in rising order, with repeats; 1 alone for
// n = 1. Each factor is divided out at once, trying 2 and then 3, 5, 7, 9, ...
// while the divisor's square does not pass what is left (the same as the
// divisor not passing its square root, for whole numbers); what is left at
// the end is the last factor. N fits 32 bits, so the divisions are 32-bit.
std::vector<std::uint32_t> PrimeFactors(std::uint32_t n) {
  std::vector<std::uint32_t> factors;
  std::uint32_t d = 2;
  while (std::uint64_t{d} * d <= n) {
    if (n % d == 0) {
      factors.push_back(d);
      n /= d;
    } else {
      d = d == 2 ? 3 : d + 2;
    }
  }
  factors.push_back(n);
  return factors;
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");

  Form1.Cls();
  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) {
    ShowMessage("N MUST BE INTEGER > 0");
    Text1.SetText("");
    return;
  }
  if (N > 1111111111) {
    ShowMessage("NUMBER TOO LARGE !");
    Text1.SetText("");
    return;
  }
  // Eight empty lines put the product below the input box.
  for (int line = 0; line < 8; ++line) Form1.Print();
  bool first = true;
  for (const std::uint32_t d : PrimeFactors(static_cast<std::uint32_t>(N))) {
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
