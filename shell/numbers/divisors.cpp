#include "numbers/divisors.h"

#include <algorithm>

#include "numbers/primes.h"

namespace toolbox {

std::vector<PrimePower> PrimePowers(std::uint64_t n) {
  std::vector<PrimePower> powers;
  for (std::uint64_t rest = n; rest > 1;) {
    PrimePower power{.prime = SmallestPrimeFactor(rest), .exponent = 0};
    for (; rest % power.prime == 0; rest /= power.prime) ++power.exponent;
    powers.push_back(power);
  }
  return powers;
}

std::vector<std::uint64_t> PrimeFactors(std::uint64_t n) {
  std::vector<std::uint64_t> factors;
  for (const auto& [prime, exponent] : PrimePowers(n))
    factors.insert(factors.end(), exponent, prime);
  return factors;
}

std::vector<std::uint64_t> Divisors(std::uint64_t n) {
  // Every divisor is a product of prime powers of n: multiply the divisors
  // found so far by each power of the next prime in turn.
  std::vector<std::uint64_t> all{1};
  for (const auto& [prime, exponent] : PrimePowers(n)) {
    const std::size_t before = all.size();
    std::uint64_t power = 1;
    for (int k = 1; k <= exponent; ++k) {
      power *= prime;
      for (std::size_t j = 0; j < before; ++j) all.push_back(all[j] * power);
    }
  }
  std::sort(all.begin(), all.end());
  return all;
}

std::uint64_t ProperDivisorSum(std::uint64_t m) {
  if (m <= 1) return 0;
  // The sum of all divisors is the product, over the prime powers p^k of m,
  // of 1 + p + ... + p^k; m itself is then taken off.
  std::uint64_t all = 1;
  for (const auto& [prime, exponent] : PrimePowers(m)) {
    std::uint64_t power = 1, powers = 1;
    for (int k = 1; k <= exponent; ++k) {
      power *= prime;
      powers += power;
    }
    all *= powers;
  }
  return all - m;
}

}  // namespace toolbox
