#pragma once

// The items a prime list panel shows, from the sieve of oracle.h, for the
// tools whose input is a prime modulus. Independent of the tools' own
// arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"

namespace toolbox::testing {

// Prefix, one blank and the digits of every prime n from first to last
// (first odd), in increasing order; no even candidate, so no 2.
inline std::vector<std::string> PrimeListItems(std::int64_t first, std::int64_t last,
                                               const std::string& prefix) {
  std::vector<std::string> items;
  for (const std::int64_t p : Primes(first, last + 1)) {
    if (p % 2 != 0) items.push_back(prefix + " " + std::to_string(p));
  }
  return items;
}

}  // namespace toolbox::testing
