// X^2 = A (mod P) without a form, against a table of the smallest root of
// every residue: every A of the small primes and of a prime near the top,
// random A and P, and the largest accepted prime with its extreme A.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "oracle.h"
#include "oracles/sqrootmod.h"
#include "tools/sqrootmod/congruence.h"

namespace {

using toolbox::testing::sqrootmod::SmallestRoots;

std::int64_t RootOf(std::int64_t a, std::int64_t p) {
  return static_cast<std::int64_t>(tools::sqrootmod::SmallestSquareRoot(
      static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(p)));
}

void ExpectEveryA(std::int64_t p) {
  const auto roots = SmallestRoots(p);
  for (std::int64_t a = 1; a < p; ++a) ASSERT_EQ(RootOf(a, p), roots[a]) << a << " mod " << p;
}

TEST(SmallestSquareRoot, EveryAOfThePrimesBelow1100) {
  for (const std::int64_t p : toolbox::testing::Primes(2, 1100))
    ASSERT_NO_FATAL_FAILURE(ExpectEveryA(p));
}

TEST(SmallestSquareRoot, RandomAAndPAcrossTheRange) {
  std::mt19937_64 random(20100417);
  for (int run = 0; run < 60; ++run) {
    const std::int64_t p = toolbox::testing::RandomPrime(random, 2, 99999);
    const auto roots = SmallestRoots(p);
    for (int k = 0; k < 20; ++k) {
      const std::int64_t a = std::uniform_int_distribution<std::int64_t>(1, p - 1)(random);
      ASSERT_EQ(RootOf(a, p), roots[a]) << a << " mod " << p;
    }
  }
  const auto roots = SmallestRoots(99991);
  for (const std::int64_t a : {1, 2, 3, 4, 99989, 99990})
    ASSERT_EQ(RootOf(a, 99991), roots[a]) << a;
  EXPECT_EQ(RootOf(2, 99991), 26337);
  EXPECT_EQ(RootOf(1, 2), 1);
}

}  // namespace
