#pragma once

// Ax + By = C in positive integers by brute force over y: for each y with
// By < C, whether C - By is a positive multiple of A. Shares nothing with the
// tool's congruence.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace toolbox::testing::zeph {

using Solution = std::pair<std::int64_t, std::int64_t>;  // x, y

// Every (x, y) with x, y >= 1 and a x + b y = c (a, b, c >= 1), in
// increasing x.
inline std::vector<Solution> PositiveSolutions(std::int64_t a, std::int64_t b, std::int64_t c) {
  std::vector<Solution> found;
  for (std::int64_t y = 1; b * y < c; ++y) {
    if ((c - b * y) % a == 0) found.emplace_back((c - b * y) / a, y);
  }
  std::reverse(found.begin(), found.end());
  return found;
}

}  // namespace toolbox::testing::zeph
