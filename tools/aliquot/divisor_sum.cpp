#include "tools/aliquot/divisor_sum.h"

#include "numbers/primes.h"

namespace tools::aliquot {

std::uint64_t ProperDivisorSum(std::uint64_t m) {
  if (m <= 1) return 0;
  // The sum of all divisors is the product, over the prime powers p^k of m,
  // of 1 + p + ... + p^k; m itself is then taken off.
  std::uint64_t all = 1;
  for (std::uint64_t rest = m; rest > 1;) {
    const std::uint64_t p = toolbox::SmallestPrimeFactor(rest);
    std::uint64_t power = 1, powers = 1;
    while (rest % p == 0) {
      rest /= p;
      power *= p;
      powers += power;
    }
    all *= powers;
  }
  return all - m;
}

}  // namespace tools::aliquot
