#pragma once

// Proper divisors by pairs: every d up to the root of n that divides n gives
// d and n / d. Independent of the tools' own arithmetic.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace toolbox::testing::divisors {

// Every divisor of n smaller than n, in increasing order; none for n = 1.
// n from 1 to 2^52.
inline std::vector<std::int64_t> ProperDivisors(std::int64_t n) {
  std::vector<std::int64_t> low, high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    low.push_back(d);
    if (d * d != n) high.push_back(n / d);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  low.pop_back();  // n itself
  return low;
}

// Their sum: 0 for n = 1.
inline std::int64_t ProperDivisorSum(std::int64_t n) {
  std::int64_t sum = 0;
  for (const std::int64_t d : ProperDivisors(n)) sum += d;
  return sum;
}

}  // namespace toolbox::testing::divisors
