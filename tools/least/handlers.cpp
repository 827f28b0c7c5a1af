#include "tools/least/handlers.h"

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "numbers/primes.h"
#include "panel/prime_list.h"
#include "runtime/runtime.h"
#include "tools/least/searches.h"

namespace tools::least {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  const auto reject = [&](std::string_view message) { Refuse(Form1, message, {"Text1"}); };

  const double P = ValueOfText(Text1.Text());
  if (P > 50000) return reject("NUMBER TOO LARGE");
  if (Floor(P / 2) == P / 2) return reject("P MUST BE A PRIME NUMBER");
  if (P < 2 || Floor(P) != P) return reject("P MUST BE A PRIME NUMBER");
  // Here P is odd and at least 3: trial division by the odd numbers up to the
  // root rejects exactly the composites, which the shared table finds as well.
  if (!IsPrimeValue(P)) return reject("P MUST BE A PRIME NUMBER");

  // Both searches go upwards from the bottom; the first candidate that
  // passes is shown. Each test is decided by a few powers modulo P, which
  // give the same verdict as trying every square and every divisor.
  const auto p = static_cast<std::uint64_t>(P);
  Text2.SetText(NumberText(static_cast<double>(LeastNonResidue(p))));
  Text3.SetText(NumberText(static_cast<double>(LeastPrimitiveRoot(p))));
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "List1"}); }

void PrimeListClick(Form& Form1) { FillPrimeList(Form1.Get<ListBox>("List1"), 3, 50000, "    "); }

}  // namespace tools::least
