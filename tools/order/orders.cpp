/*
 * Finds the order of a modulo p by raising a to one divisor of p - 1 after another until the power
 * is 1.
 */
#include "tools/order/orders.h"

#include <algorithm>
#include <vector>

#include "numbers/divisors.h"
#include "numbers/modular.h"

namespace tools::order {

std::uint64_t OrderModulo(std::uint64_t a, std::uint64_t p) {
  const std::vector<std::uint64_t> divisors = toolbox::Divisors(p - 1);
  // The search skips the divisor 1, since a^1 = a is not 1 for 2 <= a < p. For a = 2, p = 7 it
  // tries 2, giving 4, then 3, giving 8 = 1, and stops.
  const auto found = std::find_if(divisors.begin() + 1, divisors.end(), [&](std::uint64_t d) {
    return toolbox::PowerModulo(a, d, p) == 1;
  });
  return *found;  // p - 1 itself always qualifies
}

}  // namespace tools::order
