// The next prime against a sieve: every N of a few windows across the
// accepted range gets the first prime above it that the sieve finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "probe.h"

namespace {

// Wider than every gap between consecutive primes below 10^12 + 2000.
constexpr std::int64_t kBeyondAnyGap = 2000;

void CheckWindow(std::int64_t lo, std::int64_t hi) {
  toolbox::testing::Probe probe("upstep");
  const std::int64_t top = hi + kBeyondAnyGap;
  const std::vector<bool> prime = toolbox::testing::Primality(lo, top);
  // next[k]: the smallest prime above lo + k, or 0 when none lies below top.
  std::vector<std::int64_t> next(top - lo, 0);
  for (std::int64_t n = top - 2; n >= lo; --n) {
    next[n - lo] = prime[n + 1 - lo] ? n + 1 : next[n + 1 - lo];
  }
  for (std::int64_t n = lo; n < hi; ++n) {
    ASSERT_NE(next[n - lo], 0) << "the window is too narrow at N = " << n;
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    ASSERT_EQ(probe.Text("Text2"), " " + std::to_string(next[n - lo])) << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(UpstepAgainstSieve, SmallNumbers) { CheckWindow(1, 20000); }
TEST(UpstepAgainstSieve, AroundAMillion) { CheckWindow(999000, 1001000); }
TEST(UpstepAgainstSieve, AroundTwoToThe32) { CheckWindow(4294965296, 4294969296); }
TEST(UpstepAgainstSieve, BelowTheBound) { CheckWindow(999999998000, 1000000000000); }

}  // namespace
