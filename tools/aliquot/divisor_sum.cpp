#include "tools/aliquot/divisor_sum.h"

#include "numbers/divisors.h"

namespace tools::aliquot {

std::uint64_t ProperDivisorSum(std::uint64_t m) {
  if (m <= 1) return 0;
  // The sum of all divisors is the product, over the prime powers p^k of m,
  // of 1 + p + ... + p^k; m itself is then taken off.
  std::uint64_t all = 1;
  for (const auto& [prime, exponent] : toolbox::PrimePowers(m)) {
    std::uint64_t power = 1, powers = 1;
    for (int k = 1; k <= exponent; ++k) {
      power *= prime;
      powers += power;
    }
    all *= powers;
  }
  return all - m;
}

}  // namespace tools::aliquot
