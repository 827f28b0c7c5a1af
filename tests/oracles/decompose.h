#pragma once

// The prime factors of N by dividing out the sieve's primes up to the root of
// the tool's bound, as the tool prints them. Independent of the tools' own
// arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::decompose {

inline constexpr std::int64_t kBound = 1111111111;  // the largest N the tool accepts

// The primes up to the root of the bound (33400^2 > kBound), sieved once.
inline const std::vector<std::int64_t>& SmallPrimes() {
  static const std::vector<std::int64_t> primes = Primes(2, 33400);
  return primes;
}

// The line for 1 <= n <= kBound: each prime factor, in increasing order and
// as often as it divides n, with a blank either side, a star between two
// factors; 1 alone for n = 1.
inline std::string ProductLine(std::int64_t n) {
  std::vector<std::int64_t> factors;
  for (const std::int64_t p : SmallPrimes()) {
    if (p * p > n) break;
    while (n % p == 0) factors.push_back(p), n /= p;
  }
  if (n > 1 || factors.empty()) factors.push_back(n);
  std::string line;
  for (const std::int64_t f : factors) line += (line.empty() ? "" : "*") + Shown(f) + " ";
  return line;
}

// The form after RUN: eight empty lines, then the product.
inline std::vector<std::string> Printed(std::int64_t n) {
  std::vector<std::string> lines(8, "");
  lines.push_back(ProductLine(n));
  return lines;
}

}  // namespace toolbox::testing::decompose
