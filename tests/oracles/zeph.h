#pragma once

// Ax + By = C in positive integers by brute force over y: for each y with
// By < C, whether C - By is a positive multiple of A. Shares nothing with the
// tool's congruence.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shown.h"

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

// The line of the solution (x, y), as the list shows it.
inline std::string Line(std::int64_t x, std::int64_t y) {
  return " x = " + Shown(x) + "     y = " + Shown(y);
}

// The list for these solutions: a line each, or " NO POSITIVE SOLUTION".
inline std::vector<std::string> Lines(const std::vector<Solution>& solutions) {
  std::vector<std::string> lines;
  for (const auto& [x, y] : solutions) lines.push_back(Line(x, y));
  if (lines.empty()) lines.push_back(" NO POSITIVE SOLUTION");
  return lines;
}

}  // namespace toolbox::testing::zeph
