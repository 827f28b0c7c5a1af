#include "tools/order/handlers.h"

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "numbers/primes.h"
#include "panel/prime_list.h"
#include "runtime/runtime.h"
#include "tools/order/orders.h"

namespace tools::order {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Text2 = Form1.Get<TextBox>("Text2");
  auto& Text3 = Form1.Get<TextBox>("Text3");
  auto& Text4 = Form1.Get<TextBox>("Text4");
  const auto reject = [&](std::string_view message) { Refuse(Form1, message, {"Text1", "Text2"}); };

  const double P = ValueOfText(Text2.Text());
  if (P > 1000000) return reject("P TOO LARGE");
  const double A = ValueOfText(Text1.Text());
  if (A >= P) return reject("A MUST BE < P");
  if (A < 2 || Floor(A) != A) return reject("A MUST BE AN INTEGER > 1");
  if (P < 0 || Floor(P) != P) return reject("P MUST BE A PRIME NUMBER !");
  // Here 3 <= P: trial division by 2 and the odd numbers up to the root
  // rejects exactly the composites, which the shared table finds as well.
  if (!IsPrimeValue(P)) return reject("P MUST BE A PRIME NUMBER !");

  // The divisors of P - 1 in increasing order, each tried as an exponent;
  // powers by squaring give the same A^d mod P as d multiplications.
  const auto order = OrderModulo(static_cast<std::uint64_t>(A), static_cast<std::uint64_t>(P));
  Text3.SetText(PlainNumberText(static_cast<double>(order)));
  if (static_cast<double>(order) == P - 1) {
    Text4.SetText("PRIMITIVE ROOT !");
  } else {
    Text4.SetText("A IS NOT A\r\nPRIMITIVE ROOT");
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "Text2", "Text3", "Text4", "List1"}); }

void PrimeListClick(Form& Form1) { FillPrimeList(Form1.Get<ListBox>("List1"), 3, 100000, " "); }

}  // namespace tools::order
