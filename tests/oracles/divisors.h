#pragma once

// Proper divisors by pairs: every d up to the root of n that divides n gives
// d and n / d. Independent of the tools' own arithmetic.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shown.h"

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

struct Boxes {
  std::vector<std::string> items;  // List1: each proper divisor after two blanks
  std::string count, sum;          // Text2, Text3: their number and their sum
};

// What the tool shows for n (1 <= n <= 9999999).
inline Boxes Answer(std::int64_t n) {
  Boxes boxes;
  long long sum = 0;
  for (const std::int64_t d : ProperDivisors(n)) {
    boxes.items.push_back(" " + Shown(d));
    sum += d;
  }
  boxes.count = Shown(static_cast<long long>(boxes.items.size()));
  boxes.sum = Shown(sum);
  return boxes;
}

}  // namespace toolbox::testing::divisors
