#pragma once

// The values of x^2 - x + 41, each with its smallest factor by division by
// the sieve's primes, as the tool lists them, and the count of primes among
// them. Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::fortyone {

// The smallest prime factor of s <= 2600949041 (x <= 51000), by the sieve's
// primes up to 52000, which pass its root.
inline std::int64_t SmallestFactor(std::int64_t s) {
  static const std::vector<std::int64_t> primes = Primes(2, 52000);
  for (const std::int64_t p : primes) {
    if (p * p > s) break;
    if (s % p == 0) return p;
  }
  return s;
}

struct Listing {
  std::vector<std::string> lines;  // one for each x, in order
  std::int64_t primes = 0;         // how many of the values are prime
};

// The lines for x from a to b (1 <= a < b <= 51000): x, the value and its
// verdict, "PRIME NUMBER" or the smallest factor.
inline Listing ValueLines(std::int64_t a, std::int64_t b) {
  Listing listing;
  for (std::int64_t x = a; x <= b; ++x) {
    const std::int64_t s = x * x - x + 41;
    const std::int64_t factor = SmallestFactor(s);
    const std::string head = "x =" + Shown(x) + "     " + Shown(s) + "     ";
    listing.lines.push_back(factor == s ? head + "PRIME NUMBER"
                                        : head + "DIVISIBLE BY" + Shown(factor));
    listing.primes += factor == s;
  }
  return listing;
}

}  // namespace toolbox::testing::fortyone
