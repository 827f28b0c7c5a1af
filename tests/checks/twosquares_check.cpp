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

using toolbox::testing::twosquares::Pair;
using toolbox::testing::twosquares::PairCount;
using toolbox::testing::twosquares::PairTable;

std::vector<std::string> Lines(std::int64_t n, const std::vector<Pair>& pairs) {
  std::vector<std::string> lines;
  for (const auto& [x, y] : pairs) {
    lines.push_back(" " + std::to_string(n) + "  =   " + std::to_string(x) + "^2 + " +
                    std::to_string(y) + "^2");
  }
  if (lines.empty()) lines.push_back("NO SOLUTION !");
  return lines;
}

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

  for (const std::int64_t n : inputs) {
    const std::vector<std::string> items = Run(n);
    const std::int64_t count = PairCount(n);
    if (count == 0) {
      ASSERT_EQ(items, std::vector<std::string>{"NO SOLUTION !"}) << "N = " << n;
      continue;
    }
    ASSERT_EQ(static_cast<std::int64_t>(items.size()), count) << "N = " << n;
    std::int64_t previous = 0;
    for (const std::string& item : items) {
      const std::string head = " " + std::to_string(n) + "  =   ";
      ASSERT_EQ(item.substr(0, head.size()), head) << item;
      std::int64_t x = 0, y = 0;
      ASSERT_EQ(std::sscanf(item.c_str() + head.size(), "%ld^2 + %ld^2", &x, &y), 2) << item;
      ASSERT_EQ(Lines(n, {{x, y}}).front(), item);
      EXPECT_EQ(x * x + y * y, n) << item;
      EXPECT_LE(x, y) << item;
      EXPECT_GT(x, previous) << item;
      previous = x;
    }
  }
}

}  // namespace
