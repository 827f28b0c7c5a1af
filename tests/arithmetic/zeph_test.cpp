// zeph's arithmetic without a form: the run of solutions that the congruence
// gives, and the line of each, against brute force over y.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/zeph.h"
#include "tools/zeph/solutions.h"

namespace {

namespace oracle = toolbox::testing::zeph;
using tools::zeph::PositiveSolutions;

// The lines the tool would list for a, b, c, made from its run.
std::vector<std::string> ToolLines(std::int64_t a, std::int64_t b, std::int64_t c) {
  const tools::zeph::Solutions run = PositiveSolutions(a, b, c);
  std::vector<std::string> lines;
  std::string line;
  for (std::int64_t row = 0; row < run.count; ++row) {
    const std::int64_t x = run.X(static_cast<std::size_t>(row));
    EXPECT_EQ((c - a * x) % b, 0) << a << "x + " << b << "y = " << c << ", x = " << x;
    tools::zeph::SolutionLine(x, (c - a * x) / b, line);
    lines.push_back(line);
  }
  if (run.count > 0) {
    EXPECT_EQ(run.X(static_cast<std::size_t>(run.count - 1)), run.last);
  }
  if (lines.empty()) lines.push_back(" NO POSITIVE SOLUTION");
  return lines;
}

TEST(ZephSolutions, AgreeWithBruteForceOnEverySmallInput) {
  for (std::int64_t a = 1; a <= 12; ++a)
    for (std::int64_t b = 1; b <= 12; ++b)
      for (std::int64_t c = 1; c <= 60; ++c)
        ASSERT_EQ(ToolLines(a, b, c), oracle::Lines(oracle::PositiveSolutions(a, b, c)))
            << a << "x + " << b << "y = " << c;
}

TEST(ZephSolutions, AgreeWithBruteForceOnRandomInputsUpToTheBounds) {
  std::mt19937_64 random(2010);
  std::uniform_int_distribution<std::int64_t> ab(1, 1000000), c(1, 10000000);
  for (int i = 0; i < 200; ++i) {
    const std::int64_t a = ab(random), b = ab(random), cc = c(random);
    ASSERT_EQ(ToolLines(a, b, cc), oracle::Lines(oracle::PositiveSolutions(a, b, cc)))
        << a << "x + " << b << "y = " << cc;
  }
}

// The largest run: every x from 1 to C - 1, the last line x = 9999999.
TEST(ZephSolutions, TheLongestRunAtTheBounds) {
  const tools::zeph::Solutions run = PositiveSolutions(1, 1, 10000000);
  EXPECT_EQ(run.first, 1);
  EXPECT_EQ(run.step, 1);
  EXPECT_EQ(run.count, 9999999);
  std::string line;
  tools::zeph::SolutionLine(run.last, 10000000 - run.last, line);
  EXPECT_EQ(line, " x =  9999999     y =  1");
  // The largest A and B, coprime: at most one x below C / A.
  EXPECT_EQ(ToolLines(999999, 1000000, 10000000),
            oracle::Lines(oracle::PositiveSolutions(999999, 1000000, 10000000)));
}

}  // namespace
