// amicable's sieve of divisor sums without a form, against trial division,
// at the edge of the sieve: the numbers next to the limit, whose largest
// proper divisor (half of an even one) is the last that the sieve adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "oracles/amicable.h"
#include "tools/amicable/amicable_scan.h"

namespace {

using tools::amicable::AmicableNumbers;
using tools::amicable::DivisorSums;

// The divisor sum of m as the scans define it, by trial division up to the
// root: the proper divisors' sum, 1 for m = 1, 0 for m = 0.
std::uint32_t ByTrialDivision(std::uint32_t m) {
  if (m < 2) return m;
  std::uint32_t sum = 1;
  for (std::uint32_t d = 2; d * d <= m; ++d) {
    if (m % d != 0) continue;
    sum += d;
    if (d != m / d) sum += m / d;
  }
  return sum;
}

TEST(DivisorSums, EveryNumberNearTheLimitAgreesWithTrialDivision) {
  // Even and odd limits, the smallest ones, those of the scans and the
  // widest a scan's partners reach.
  for (const std::uint32_t limit :
       {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 12u, 284u, 9999u, 10000u, 19999u, 69999u, 99999u, 100000u,
        (1u << 20) - 1, 1u << 20, 4u << 20}) {
    const std::vector<std::uint32_t> sums = DivisorSums(limit);
    ASSERT_EQ(sums.size(), std::size_t{limit} + 1);
    for (std::uint32_t m = limit > 12 ? limit - 12 : 0; m <= limit; ++m)
      ASSERT_EQ(sums[m], ByTrialDivision(m)) << "m = " << m << ", limit " << limit;
  }
  const std::vector<std::uint32_t> sums = DivisorSums(3000);
  for (std::uint32_t m = 0; m <= 3000; ++m) ASSERT_EQ(sums[m], ByTrialDivision(m)) << "m = " << m;
}

// A stretch that ends on an amicable number sieves to that number: its
// partner is found there, below the stretch or above it.
TEST(AmicableNumbers, AStretchEndingOnAnAmicableNumberFindsIt) {
  namespace oracle = toolbox::testing::amicable;
  for (const auto& [a, b] : oracle::AmicableNumbers(1, 20000)) {
    const auto last = static_cast<std::uint32_t>(a);
    const std::vector<tools::amicable::Amicable> found = AmicableNumbers(last, last);
    ASSERT_EQ(found.size(), 1u) << "A = " << a;
    EXPECT_EQ(found[0].number, last);
    EXPECT_EQ(found[0].partner, static_cast<std::uint32_t>(b)) << "A = " << a;
  }
}

}  // namespace
