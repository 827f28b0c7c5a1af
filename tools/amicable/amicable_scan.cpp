#include "tools/amicable/amicable_scan.h"

#include <algorithm>

namespace tools::amicable {

std::vector<std::uint32_t> DivisorSums(std::uint32_t limit) {
  // Each d adds itself to its proper multiples: about limit * ln(limit)
  // additions in all, against a trial division up to the root for each m.
  std::vector<std::uint32_t> sums(std::size_t{limit} + 1, 0);
  for (std::uint32_t d = 1; d <= limit / 2; ++d) {
    for (std::uint32_t m = 2 * d; m <= limit; m += d) sums[m] += d;
  }
  if (limit >= 1) sums[1] = 1;
  return sums;
}

std::vector<Amicable> AmicableNumbers(std::uint32_t first, std::uint32_t last) {
  std::vector<Amicable> found;
  if (last < first) return found;
  std::vector<std::uint32_t> sums = DivisorSums(last);
  // The partners B may lie above the stretch: widen the sieve to the largest.
  const std::uint32_t widest = *std::max_element(sums.begin() + first, sums.end());
  if (widest > last) sums = DivisorSums(widest);
  for (std::uint32_t A = first; A <= last; ++A) {
    const std::uint32_t B = sums[A];
    if (B == A) continue;
    if (sums[B] == A) found.push_back({A, B});
  }
  return found;
}

}  // namespace tools::amicable
