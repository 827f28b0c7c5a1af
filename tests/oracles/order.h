#pragma once

// Orders modulo a prime by walking the powers one multiplication at a time,
// and the items of a prime list panel from the sieve of oracle.h.
// Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"

namespace toolbox::testing::order {

// The smallest r >= 1 with a^r = 1 (mod p), for a prime p and 1 <= a < p:
// a, a^2, a^3, ... until the power comes back to 1.
inline std::int64_t Order(std::int64_t a, std::int64_t p) {
  std::int64_t r = 1;
  for (std::int64_t v = a % p; v != 1; v = v * a % p) ++r;
  return r;
}

// The items a prime list panel shows: prefix, one blank and the digits of
// every prime n from first to last (first odd), in increasing order; no even
// candidate, so no 2.
inline std::vector<std::string> PrimeListItems(std::int64_t first, std::int64_t last,
                                               const std::string& prefix) {
  const std::vector<bool> prime = Primality(first, last + 1);
  std::vector<std::string> items;
  for (std::int64_t n = first; n <= last; n += 2) {
    if (prime[n - first]) items.push_back(prefix + " " + std::to_string(n));
  }
  return items;
}

}  // namespace toolbox::testing::order
