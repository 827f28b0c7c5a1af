// Sums of two squares without a form, against a table of every X^2 + Y^2 and
// against the count that the divisors of N predict, also beyond the tool's
// bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "oracles/twosquares.h"
#include "tools/twosquares/squares.h"

namespace {

namespace oracle = toolbox::testing::twosquares;
using tools::twosquares::TwoSquares;

TEST(TwoSquares, EveryNAgainstTheTable) {
  const auto table = oracle::PairTable(100000);
  for (std::int64_t n = 1; n <= 100000; ++n) ASSERT_EQ(TwoSquares(n), table[n]) << "N = " << n;
}

// Every pair a true representation with X <= Y, X rising, and as many pairs
// as the divisor count predicts.
void ExpectAgainstCount(std::int64_t n) {
  const auto pairs = TwoSquares(n);
  ASSERT_EQ(static_cast<std::int64_t>(pairs.size()), oracle::PairCount(n)) << "N = " << n;
  std::int64_t previous = 0;
  for (const auto& [x, y] : pairs) {
    ASSERT_EQ(x * x + y * y, n) << x << ", " << y;
    ASSERT_GT(x, previous) << "N = " << n;
    ASSERT_LE(x, y) << "N = " << n;
    previous = x;
  }
}

TEST(TwoSquares, LargeNAgainstTheDivisorCount) {
  for (std::int64_t n = 9999000; n <= 9999999; ++n) ASSERT_NO_FATAL_FAILURE(ExpectAgainstCount(n));
  std::mt19937_64 random(20100320);
  std::uniform_int_distribution<std::int64_t> pick(1, 9999999);
  for (int run = 0; run < 3000; ++run) ASSERT_NO_FATAL_FAILURE(ExpectAgainstCount(pick(random)));
  // Products of many primes 1 (mod 4), squares and twice squares, and
  // numbers whose roots a double cannot take exactly.
  for (const std::int64_t n : std::initializer_list<std::int64_t>{
           5 * 13 * 17 * 29 * 37, 5 * 5 * 13 * 17 * 29 * 41, 8 * 1105 * 1105, 9999925, 9990500,
           std::int64_t{1} << 40, 2 * (std::int64_t{1000003} * 1000003), 1000000000001,
           std::int64_t{5} * 13 * 17 * 29 * 37 * 41 * 53 * 61}) {
    ASSERT_NO_FATAL_FAILURE(ExpectAgainstCount(n));
  }
}

}  // namespace
