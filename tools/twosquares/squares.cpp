#include "tools/twosquares/squares.h"

#include <cmath>

namespace tools::twosquares {

namespace {

// The largest r with r*r <= n.
std::int64_t RootFloor(std::int64_t n) {
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

std::vector<std::pair<std::int64_t, std::int64_t>> TwoSquares(std::int64_t n) {
  // For each X the only Y that can fit is the root of n - X*X, so one root
  // per X replaces the scan over every Y from X to the root of n.
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  for (std::int64_t x = 1; 2 * x * x <= n; ++x) {
    const std::int64_t rest = n - x * x;
    const std::int64_t y = RootFloor(rest);
    if (y * y == rest) pairs.emplace_back(x, y);
  }
  return pairs;
}

}  // namespace tools::twosquares
