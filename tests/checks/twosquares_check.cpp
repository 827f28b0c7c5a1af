// Sums of two squares against a table of every X^2 + Y^2 and against the
// count that the divisors of N predict: the list holds exactly the pairs
// 1 <= X <= Y with X^2 + Y^2 = N, in increasing X, or "NO SOLUTION !".
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/twosquares.h"
#include "probe.h"

namespace {

using toolbox::testing::twosquares::AgainstCount;
using toolbox::testing::twosquares::Lines;
using toolbox::testing::twosquares::PairTable;

class TwoSquaresAgainstTable : public ::testing::Test {
 protected:
  std::vector<std::string> Run(std::int64_t n) {
    probe_.Type("Text1", std::to_string(n));
    probe_.Click("Command1");
    return probe_.Items("List1");
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"twosquares"};
};

TEST_F(TwoSquaresAgainstTable, EveryN) {
  const auto table = PairTable(30000);
  for (std::int64_t n = 1; n <= 30000; ++n) ASSERT_EQ(Run(n), Lines(n, table[n])) << "N = " << n;
}

// Near the bound and at random across the range: every line is a true
// representation, in increasing X with X <= Y, and there are as many as the
// divisor count predicts.
TEST_F(TwoSquaresAgainstTable, LargeNAgainstTheDivisorCount) {
  std::vector<std::int64_t> inputs;
  for (std::int64_t n = 9999000; n <= 9999999; ++n) inputs.push_back(n);
  // Products of many primes 1 (mod 4), with many representations.
  for (std::int64_t n :
       {5 * 13 * 17 * 29 * 37, 5 * 5 * 13 * 17 * 29 * 41, 9999925, 9990500, 8 * 1105 * 1105})
    inputs.push_back(n);
  std::mt19937_64 random(20100320);
  std::uniform_int_distribution<std::int64_t> pick(1, 9999999);
  for (int run = 0; run < 1500; ++run) inputs.push_back(pick(random));

  for (const std::int64_t n : inputs) ASSERT_EQ(AgainstCount(n, Run(n)), "") << "N = " << n;
}

}  // namespace
