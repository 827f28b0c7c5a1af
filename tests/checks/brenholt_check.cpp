// Even numbers as sums of two primes against a sieve: for every even N of a
// few windows across 4 to 100000, and a spread of others, the lines are the
// pairs of sieve primes p <= q with p + q = N, in increasing p.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/brenholt.h"
#include "probe.h"

namespace {

using toolbox::testing::Probe;

void CheckN(Probe& probe, std::int64_t n) {
  probe.Type("Text1", std::to_string(n));
  probe.Click("Command1");
  ASSERT_EQ(probe.Items("List1"), toolbox::testing::brenholt::Lines(n)) << "N = " << n;
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(BrenholtAgainstSieve, SmallEvenNumbers) {
  Probe probe("brenholt");
  for (std::int64_t n = 4; n <= 3000; n += 2) CheckN(probe, n);
}

TEST(BrenholtAgainstSieve, MiddleAndTop) {
  Probe probe("brenholt");
  for (std::int64_t n = 49800; n <= 50200; n += 2) CheckN(probe, n);
  for (std::int64_t n = 99800; n <= 100000; n += 2) CheckN(probe, n);
}

TEST(BrenholtAgainstSieve, SpreadOverTheRange) {
  Probe probe("brenholt");
  std::mt19937_64 random(2010);
  std::uniform_int_distribution<std::int64_t> half(2, 50000);
  for (int round = 0; round < 200; ++round) CheckN(probe, 2 * half(random));
}

}  // namespace
