#include "tools/twosquares/squares.h"

#include "numbers/roots.h"

namespace tools::twosquares {

std::vector<std::pair<std::int64_t, std::int64_t>> TwoSquares(std::int64_t n) {
  // For each X the only Y that can fit is the root of n - X*X, so one root
  // per X replaces the scan over every Y from X to the root of n.
  std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
  for (std::int64_t x = 1; 2 * x * x <= n; ++x) {
    const std::int64_t rest = n - x * x;
    const auto y =
        static_cast<std::int64_t>(toolbox::IntegerRoot(static_cast<std::uint64_t>(rest)));
    if (y * y == rest) pairs.emplace_back(x, y);
  }
  return pairs;
}

}  // namespace tools::twosquares
