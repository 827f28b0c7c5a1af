// The prime factors against a sieve: every N of a few windows across the
// accepted range prints, eight lines down, the factorisation found by
// dividing out the sieve's primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracles/decompose.h"
#include "probe.h"

namespace {

namespace oracle = toolbox::testing::decompose;
using oracle::kBound;

void CheckWindow(std::int64_t lo, std::int64_t hi) {
  toolbox::testing::Probe probe("decompose");
  for (std::int64_t n = lo; n < hi; ++n) {
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    ASSERT_EQ(probe.Printed(), oracle::Printed(n)) << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(DecomposeAgainstSieve, SmallNumbers) { CheckWindow(1, 6000); }
TEST(DecomposeAgainstSieve, AroundAMillion) { CheckWindow(999000, 1001000); }
TEST(DecomposeAgainstSieve, AroundTwoToThe30) { CheckWindow(1073740824, 1073742824); }
TEST(DecomposeAgainstSieve, BelowTheBound) { CheckWindow(kBound - 3000, kBound + 1); }

// The squares and products of the largest primes within the root of the
// bound, whose one factor lies right at the root of N.
TEST(DecomposeAgainstSieve, ProductsOfLargePrimes) {
  const std::vector<std::int64_t>& primes = oracle::SmallPrimes();
  toolbox::testing::Probe probe("decompose");
  for (auto p = primes.rbegin(); p != primes.rbegin() + 40; ++p) {
    for (auto q = p; q != primes.rbegin() + 40; ++q) {
      const std::int64_t n = *p * *q;
      if (n > kBound) continue;
      probe.Type("Text1", std::to_string(n));
      probe.Click("Command1");
      ASSERT_EQ(probe.Printed().back(), oracle::ProductLine(n)) << "N = " << n;
    }
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

}  // namespace
