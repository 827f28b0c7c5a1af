#include "numbers/divisors.h"

#include <algorithm>

#include "numbers/primes.h"

namespace toolbox {

std::vector<std::uint64_t> Divisors(std::uint64_t n) {
  // Every divisor is a product of prime powers of n: multiply the divisors
  // found so far by each power of the next prime in turn.
  std::vector<std::uint64_t> all{1};
  for (std::uint64_t rest = n; rest > 1;) {
    const std::uint64_t p = SmallestPrimeFactor(rest);
    const std::size_t before = all.size();
    std::uint64_t power = 1;
    while (rest % p == 0) {
      rest /= p;
      power *= p;
      for (std::size_t k = 0; k < before; ++k) all.push_back(all[k] * power);
    }
  }
  std::sort(all.begin(), all.end());
  return all;
}

std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n) {
  std::vector<std::uint64_t> factors;
  for (std::uint64_t rest = n; rest > 1;) {
    const std::uint64_t p = SmallestPrimeFactor(rest);
    factors.push_back(p);
    while (rest % p == 0) rest /= p;
  }
  return factors;
}

}  // namespace toolbox
