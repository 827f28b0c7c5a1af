// Proper divisors against divisor pairs: for every small N, the top of the
// accepted range, the numbers with the most divisors, prime powers and seeded
// random N, the list holds each proper divisor after two blanks in increasing
// order, and the boxes show their number and sum with the leading blank.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/divisors.h"
#include "probe.h"

namespace {

constexpr std::int64_t kBound = 9999999;

class DivisorsAgainstPairs : public ::testing::Test {
 protected:
  void Check(std::int64_t n) {
    probe_.Type("Text1", std::to_string(n));
    probe_.Click("Command1");
    const auto want = toolbox::testing::divisors::Answer(n);
    ASSERT_EQ(probe_.Items("List1"), want.items) << "N = " << n;
    ASSERT_EQ(probe_.Text("Text2"), want.count) << "N = " << n;
    ASSERT_EQ(probe_.Text("Text3"), want.sum) << "N = " << n;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"divisors"};
};

TEST_F(DivisorsAgainstPairs, EverySmallNumber) {
  for (std::int64_t n = 1; n <= 5000; ++n) ASSERT_NO_FATAL_FAILURE(Check(n));
}

TEST_F(DivisorsAgainstPairs, TheTopOfTheRange) {
  for (std::int64_t n = kBound - 3000; n <= kBound; ++n) ASSERT_NO_FATAL_FAILURE(Check(n));
}

// The numbers below the bound with the most divisors (8648640 has 448), and
// powers and squares whose root is a divisor.
TEST_F(DivisorsAgainstPairs, ManyDivisorsPowersAndSquares) {
  for (std::int64_t n : {8648640, 7207200, 6486480, 9729720, 5045040, 720720, 2162160}) {
    ASSERT_NO_FATAL_FAILURE(Check(n));
  }
  for (std::int64_t p : {2, 3, 5, 7, 11, 13}) {
    for (std::int64_t n = p; n <= kBound; n *= p) ASSERT_NO_FATAL_FAILURE(Check(n));
  }
  for (std::int64_t r = 3100; r * r <= kBound; ++r) ASSERT_NO_FATAL_FAILURE(Check(r * r));
}

TEST_F(DivisorsAgainstPairs, RandomNumbersAcrossTheRange) {
  std::mt19937_64 random(20100402);
  std::uniform_int_distribution<std::int64_t> pick(1, kBound);
  for (int run = 0; run < 3000; ++run) ASSERT_NO_FATAL_FAILURE(Check(pick(random)));
}

}  // namespace
