#pragma once

// The widest run of non-primes in [A, B], from a sieve, as the sentence the
// tool writes: measured from A raised to odd (from the prime 2 when A is 1 or
// 2), the first of several widest runs. Independent of the tools' own
// arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::desert {

// The sentence for 1 <= a < b: the first widest distance between a prime and
// the one before it, or that the range holds one prime or none.
inline std::string Sentence(std::int64_t a, std::int64_t b) {
  const std::vector<bool> prime = Primality(a, b + 1);
  const std::int64_t start = a <= 2 ? 2 : (a % 2 == 0 ? a + 1 : a);
  std::int64_t previous = start, gap = 0, lo = 0, hi = 0;
  for (std::int64_t n = start + 1; n <= b; ++n) {
    if (!prime[n - a]) continue;
    if (n - previous > gap) gap = n - previous, lo = previous, hi = n;
    previous = n;
  }
  if (gap > 0) {
    return "BETWEEN" + Shown(lo) + " AND" + Shown(hi) + " THERE IS AN INTERVAL OF" +
           Shown(gap - 1) + " NON-PRIMES";
  }
  const std::string range = "FROM" + Shown(a) + " TO" + Shown(b);
  if (start <= b && prime[start - a]) {
    return range + " THERE IS ONLY ONE PRIME NUMBER:" + Shown(start);
  }
  return range + " THERE IS NO PRIME NUMBER";
}

}  // namespace toolbox::testing::desert
