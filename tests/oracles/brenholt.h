#pragma once

// Even numbers as sums of two primes, from a sieve: every pair p <= q of
// primes with p + q = N, as the tool lists them. Independent of the tools'
// own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::brenholt {

// The lines for an even n from 4 to 100000, in increasing p.
inline std::vector<std::string> Lines(std::int64_t n) {
  static const std::vector<bool> prime = Primality(0, 100001);
  std::vector<std::string> lines;
  for (std::int64_t p = 2; p <= n / 2; ++p) {
    if (prime[p] && prime[n - p])
      lines.push_back(" " + Shown(n) + "   =   " + Shown(p) + "   +   " + Shown(n - p));
  }
  return lines;
}

}  // namespace toolbox::testing::brenholt
