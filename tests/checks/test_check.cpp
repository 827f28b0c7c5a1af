// The primality test against a sieve: every N of a few windows across the
// accepted range gets the verdict the sieve gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "oracle.h"
#include "oracles/test.h"
#include "probe.h"

namespace {

void CheckWindow(std::int64_t lo, std::int64_t hi) {
  toolbox::testing::Probe probe("test");
  const auto factor = toolbox::testing::SmallestFactors(lo, hi);
  for (std::int64_t n = lo; n < hi; ++n) {
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    ASSERT_EQ(probe.Text("Text2"), toolbox::testing::test::Verdict(n, factor[n - lo]))
        << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(TestAgainstSieve, SmallNumbers) { CheckWindow(2, 20000); }
TEST(TestAgainstSieve, AroundAMillion) { CheckWindow(999000, 1001000); }
TEST(TestAgainstSieve, BelowTheBound) { CheckWindow(9999998000, 10000000000); }

}  // namespace
