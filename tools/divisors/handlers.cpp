#include "tools/divisors/handlers.h"

#include <cstdint>
#include <vector>

#include "forms/form.h"
#include "numbers/divisors.h"
#include "runtime/runtime.h"

namespace tools::divisors {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& List1 = Form1.Get<ListBox>("List1");

  // The list empties before any check, so a rejected input leaves it empty.
  List1.Clear();
  const double N = ValueOfText(Text1.Text());
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE AN INTEGER > 0", {"Text1"});
  if (N > 9999999) return Refuse(Form1, "NUMBER TOO LARGE", {"Text1"});

  // Trying every i up to N/2 and building the divisors from the prime
  // factors of N find the same divisors, in the same increasing order.
  std::vector<std::uint64_t> divisors = Divisors(static_cast<std::uint64_t>(N));
  divisors.pop_back();  // N itself
  double count = 0;
  double sum = 0;
  for (const std::uint64_t i : divisors) {
    List1.AddItem(" " + NumberText(static_cast<double>(i)));
    count = count + 1;
    sum = sum + static_cast<double>(i);
  }
  Text2.SetText(NumberText(count));
  Text3.SetText(NumberText(sum));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "List1", "Text3"}); }

}  // namespace tools::divisors
