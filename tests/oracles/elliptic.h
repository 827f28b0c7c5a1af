#pragma once

// K = A^2 - B^3 searched the other way round from the tool: over B, asking
// whether B^3 + K is the square of an A within the limit.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shown.h"

namespace toolbox::testing::elliptic {

using Solution = std::pair<std::int64_t, std::int64_t>;  // A, B

// Every (A, B) with 1 <= A <= limit, B >= 1 and A^2 - B^3 = k (k >= 1,
// limit up to 10^6), in increasing A.
inline std::vector<Solution> Solutions(std::int64_t k, std::int64_t limit) {
  std::vector<Solution> found;
  for (std::int64_t b = 1; b * b * b + k <= limit * limit; ++b) {
    const std::int64_t square = b * b * b + k;
    std::int64_t a = 0;
    for (std::int64_t step = std::int64_t{1} << 20; step > 0; step /= 2) {
      if ((a + step) * (a + step) <= square) a += step;
    }
    if (a * a == square) found.emplace_back(a, b);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The list for k and limit: a line each solution, in increasing A, or the
// line of no solution up to the limit; then " " and " DONE !".
inline std::vector<std::string> Lines(std::int64_t k, std::int64_t limit) {
  std::vector<std::string> lines;
  for (const auto& [a, b] : Solutions(k, limit))
    lines.push_back(Shown(k) + "    =    " + Shown(a) + "^2    -    " + Shown(b) + "^3");
  if (lines.empty()) lines.push_back(" NO SOLUTION UP TO A =" + Shown(limit));
  lines.push_back(" ");
  lines.push_back(" DONE !");
  return lines;
}

}  // namespace toolbox::testing::elliptic
