// Ax + By = C against brute force over y: the list holds exactly the
// solutions in positive integers, in increasing x, or " NO POSITIVE
// SOLUTION", over small inputs, inputs at the bounds and random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/zeph.h"
#include "probe.h"

namespace {

using toolbox::testing::zeph::Lines;
using toolbox::testing::zeph::PositiveSolutions;

class ZephAgainstBruteForce : public ::testing::Test {
 protected:
  void Check(std::int64_t a, std::int64_t b, std::int64_t c) {
    probe_.Type("Text1", std::to_string(a));
    probe_.Type("Text2", std::to_string(b));
    probe_.Type("Text3", std::to_string(c));
    probe_.Click("Command1");
    ASSERT_EQ(probe_.Items("List1"), Lines(PositiveSolutions(a, b, c)))
        << a << "x + " << b << "y = " << c;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"zeph"};
};

TEST_F(ZephAgainstBruteForce, EverySmallEquation) {
  for (std::int64_t a = 1; a <= 24; ++a) {
    for (std::int64_t b = 1; b <= 24; ++b) {
      for (std::int64_t c = 1; c <= 60; ++c) ASSERT_NO_FATAL_FAILURE(Check(a, b, c));
    }
  }
}

TEST_F(ZephAgainstBruteForce, EquationsAtTheBounds) {
  const std::int64_t big[][3] = {{1000000, 1000000, 10000000},
                                 {1000000, 999999, 10000000},
                                 {999999, 1000000, 9999999},
                                 {1000000, 1, 10000000},
                                 {1, 1000000, 10000000},
                                 {999983, 999979, 10000000},
                                 {7, 1000000, 9999999},
                                 {1000000, 3, 9999999},
                                 {123456, 654321, 9876543},
                                 {2, 4, 10000000},
                                 {6, 10, 9999998},
                                 {999999, 999998, 1999997},
                                 {3, 7, 10000000},
                                 {1, 2, 25},
                                 {1, 1, 2},
                                 {1, 2, 10000000},
                                 {2, 1, 9999999}};  // five million lines each
  for (const auto& [a, b, c] : big) ASSERT_NO_FATAL_FAILURE(Check(a, b, c));
}

TEST_F(ZephAgainstBruteForce, RandomEquationsAcrossTheRange) {
  std::mt19937_64 random(20100407);
  const auto logUniform = [&](std::int64_t top) {
    const int digits = std::uniform_int_distribution<int>(0, 6)(random);
    std::int64_t scale = 1;
    for (int d = 0; d < digits; ++d) scale *= 10;
    return std::min(top, std::uniform_int_distribution<std::int64_t>(1, scale * 10)(random));
  };
  for (int run = 0; run < 400; ++run) {
    const std::int64_t a = logUniform(1000000), b = logUniform(1000000);
    // A small common factor now and then, so that C may or may not share it.
    const std::int64_t g = std::uniform_int_distribution<std::int64_t>(1, 6)(random);
    const std::int64_t ga = std::min<std::int64_t>(a * g, 1000000),
                       gb = std::min<std::int64_t>(b * g, 1000000);
    // Half of the time C leaves room for a solution at least.
    const std::int64_t c =
        run % 2 == 0 && ga + gb <= 10000000
            ? std::uniform_int_distribution<std::int64_t>(ga + gb, 10000000)(random)
            : logUniform(10000000);
    ASSERT_NO_FATAL_FAILURE(Check(ga, gb, c));
  }
}

}  // namespace
