#pragma once

// Independent answers for the tools' checks: a segmented sieve, written here
// and nowhere else, so a tool is never checked against its own arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace toolbox::testing {

// The smallest prime factor of every n in [lo, hi), lo >= 2, by sieving with
// the primes up to the root of hi; n itself marks a prime.
inline std::vector<std::int64_t> SmallestFactors(std::int64_t lo, std::int64_t hi) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(hi)));
  while (root * root < hi) ++root;
  std::vector<bool> composite(root + 1, false);
  std::vector<std::int64_t> factor(hi - lo, 0);
  for (std::int64_t p = 2; p <= root; ++p) {
    if (composite[p]) continue;
    for (std::int64_t q = p * p; q <= root; q += p) composite[q] = true;
    for (std::int64_t m = std::max(p * p, (lo + p - 1) / p * p); m < hi; m += p) {
      if (factor[m - lo] == 0) factor[m - lo] = p;
    }
  }
  for (std::int64_t n = lo; n < hi; ++n) {
    if (factor[n - lo] == 0) factor[n - lo] = n;
  }
  return factor;
}

// Whether each n in [lo, hi) is prime; 0 and 1 are not.
inline std::vector<bool> Primality(std::int64_t lo, std::int64_t hi) {
  std::vector<bool> prime(hi - lo, false);
  const std::int64_t from = std::max<std::int64_t>(lo, 2);
  if (from >= hi) return prime;
  const auto factor = SmallestFactors(from, hi);
  for (std::int64_t n = from; n < hi; ++n) prime[n - lo] = factor[n - from] == n;
  return prime;
}

}  // namespace toolbox::testing
