// Aliquot sequences against a table of aliquot sums: for every small
// starting number, the top of the range and seeded random numbers, the list
// holds the terms up to the first stop, each with its leading blank, and
// Text2 the verdict of that stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/aliquot.h"
#include "probe.h"

namespace {

using toolbox::testing::aliquot::Follow;
using toolbox::testing::aliquot::Items;
using toolbox::testing::aliquot::SumTable;

class AliquotAgainstSums : public ::testing::Test {
 protected:
  void Check(std::int64_t n) {
    static const std::vector<std::int64_t> sums = SumTable();
    const auto expected = Follow(n, sums);
    probe_.Type("Text1", std::to_string(n));
    probe_.Click("Command3");
    ASSERT_EQ(probe_.Items("List1"), Items(expected)) << "N = " << n;
    ASSERT_EQ(probe_.Text("Text2"), expected.verdict) << "N = " << n;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"aliquot"};
};

TEST_F(AliquotAgainstSums, EverySmallNumber) {
  for (std::int64_t n = 1; n <= 10000; ++n) ASSERT_NO_FATAL_FAILURE(Check(n));
}

TEST_F(AliquotAgainstSums, TheTopOfTheRange) {
  for (std::int64_t n = 98000; n <= 100000; ++n) ASSERT_NO_FATAL_FAILURE(Check(n));
}

TEST_F(AliquotAgainstSums, RandomNumbersAcrossTheRange) {
  std::mt19937_64 random(20100420);
  std::uniform_int_distribution<std::int64_t> pick(10001, 97999);
  for (int run = 0; run < 6000; ++run) ASSERT_NO_FATAL_FAILURE(Check(pick(random)));
}

}  // namespace
