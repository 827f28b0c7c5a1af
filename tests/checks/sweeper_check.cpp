// Primes in a range against a sieve: for ranges across the whole accepted
// span, the list holds exactly the primes from L to U, each after two
// blanks, and Text3 their count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/sweeper.h"
#include "probe.h"

namespace {

class SweeperAgainstSieve : public ::testing::Test {
 protected:
  void Check(std::int64_t l, std::int64_t u) {
    probe_.Type("Text1", std::to_string(l));
    probe_.Type("Text2", std::to_string(u));
    probe_.Click("Command1");
    const std::vector<std::string> expected = toolbox::testing::sweeper::Lines(l, u);
    ASSERT_EQ(probe_.Items("List1"), expected) << "L = " << l << ", U = " << u;
    ASSERT_EQ(probe_.Text("Text3"), std::to_string(expected.size()))
        << "L = " << l << ", U = " << u;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"sweeper"};
};

TEST_F(SweeperAgainstSieve, EverySmallRange) {
  for (std::int64_t l = 0; l < 50; ++l) {
    for (std::int64_t u = std::max<std::int64_t>(l + 1, 1); u <= 50; ++u) {
      ASSERT_NO_FATAL_FAILURE(Check(l, u));
    }
  }
}

TEST_F(SweeperAgainstSieve, RangesAtTheBounds) {
  ASSERT_NO_FATAL_FAILURE(Check(0, 10000));
  ASSERT_NO_FATAL_FAILURE(Check(1000000000, 1000010000));
  ASSERT_NO_FATAL_FAILURE(Check(999990000, 1000000000));
  ASSERT_NO_FATAL_FAILURE(Check(1000000000, 1000000001));
  // Around the square of a prime near the root of the top: 31607^2.
  ASSERT_NO_FATAL_FAILURE(Check(999002400, 999002500));
}

TEST_F(SweeperAgainstSieve, RandomRangesAcrossTheSpan) {
  std::mt19937_64 random(20100401);
  std::uniform_int_distribution<std::int64_t> start(0, 1000000000);
  std::uniform_int_distribution<int> scale(0, 4);
  for (int run = 0; run < 150; ++run) {
    const std::int64_t l = start(random);
    std::int64_t width = std::uniform_int_distribution<std::int64_t>(1, 10)(random);
    for (int s = scale(random); s > 0; --s) width *= 10;
    ASSERT_NO_FATAL_FAILURE(Check(l, l + std::min<std::int64_t>(width, 10000)));
  }
}

}  // namespace
