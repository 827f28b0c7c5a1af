#include "tools/order/orders.h"

#include <algorithm>

namespace tools::order {

std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m) {
  std::uint64_t result = 1 % m, base = a % m;
  for (; e > 0; e >>= 1) {
    if (e & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

std::vector<std::uint64_t> DivisorsFromTwo(std::uint64_t n) {
  std::vector<std::uint64_t> low, high;
  for (std::uint64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    low.push_back(d);
    if (d != n / d) high.push_back(n / d);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  low.erase(low.begin());  // 1
  return low;
}

std::uint64_t OrderModulo(std::uint64_t a, std::uint64_t p) {
  const std::vector<std::uint64_t> divisors = DivisorsFromTwo(p - 1);
  const auto found = std::find_if(divisors.begin(), divisors.end(),
                                  [&](std::uint64_t d) { return PowerModulo(a, d, p) == 1; });
  return *found;  // p - 1 itself always qualifies
}

}  // namespace tools::order
