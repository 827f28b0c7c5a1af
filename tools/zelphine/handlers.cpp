#include "tools/zelphine/handlers.h"

#include <string>

#include "forms/form.h"
#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::zelphine {

using namespace toolbox;

namespace {

// One blank, the prime, fifteen blanks, its partner.
std::string Entry(double p, double s) {
  std::string entry = " ";
  entry += NumberText(p);
  entry += "               ";
  entry += NumberText(s);
  return entry;
}

// Rejects the input: the message, then both boxes emptied.
void Reject(Form& Form1, std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); }

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  double A = ValueOfText(Text1.Text());
  if (A > 99999999) return Reject(Form1, "NUMBER TOO LARGE");
  if (Floor(A) != A || A < 1) return Reject(Form1, "A MUST BE AN INTEGER > 0");
  const double B = ValueOfText(Text2.Text());
  if (Floor(B) != B || B < 1) return Reject(Form1, "B MUST BE AN INTEGER > 0");
  if (B <= A) return Reject(Form1, "B MUST BE > A !");
  if (B - A > 10000) return Reject(Form1, "B-A  MAX. 10000");

  // The scan below tries odd candidates only; 2 (with 5) qualifies as well and
  // comes first whenever the range holds it, which it does for A = 1 or 2.
  if (A <= 2) List1.AddItem(Entry(2, 5));

  // Start rule: 1 is not taken for a prime, and the candidates are odd.
  if (A == 1) A = 2;
  if (Floor(A / 2) == A / 2) A = A + 1;
  // Every candidate is odd and below 2^28, where dividing by the primes up to
  // the root gives the verdicts of trial division by the odd numbers from 3.
  for (double p : CountedLoop(A, B, 2)) {
    if (!IsPrimeValue(p)) continue;
    const double s = 2 * p + 1;
    if (!IsPrimeValue(s)) continue;
    List1.AddItem(Entry(p, s));
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "List1"}); }

}  // namespace tools::zelphine
