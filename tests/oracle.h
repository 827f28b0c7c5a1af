#pragma once

// Independent answers for the tools' checks: a segmented sieve, written here
// and nowhere else, so a tool is never checked against its own arithmetic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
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

// The primes of [lo, hi), in increasing order.
inline std::vector<std::int64_t> Primes(std::int64_t lo, std::int64_t hi) {
  std::vector<std::int64_t> primes;
  if (hi <= lo) return primes;
  const std::vector<bool> prime = Primality(lo, hi);
  for (std::int64_t n = lo; n < hi; ++n) {
    if (prime[n - lo]) primes.push_back(n);
  }
  return primes;
}

// The largest prime at most n (n >= 2), from sieves of the windows below n.
inline std::int64_t PrimeAtMost(std::int64_t n) {
  constexpr std::int64_t kWindow = 1024;
  for (std::int64_t hi = n + 1; hi > 2; hi -= kWindow) {
    const std::int64_t lo = std::max<std::int64_t>(2, hi - kWindow);
    const std::vector<bool> prime = Primality(lo, hi);
    for (std::int64_t m = hi - 1; m >= lo; --m) {
      if (prime[m - lo]) return m;
    }
  }
  throw std::invalid_argument("no prime at most n");
}

// A prime for a seeded check: the largest one at most a number drawn
// uniformly from [lo, hi], lo >= 2.
template <typename Random>
std::int64_t RandomPrime(Random& random, std::int64_t lo, std::int64_t hi) {
  return PrimeAtMost(std::uniform_int_distribution<std::int64_t>(lo, hi)(random));
}

}  // namespace toolbox::testing
