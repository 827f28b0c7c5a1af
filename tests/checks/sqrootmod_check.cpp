// X^2 = A (mod P) against a table of the smallest root of every residue: for
// every A of the small primes, every A of a prime near the top and random A
// and P, Text3 gives the verdict and Text4, Text5 the roots X and P - X
// after a blank, or "NO SOLUTION". (The two prime list panels are checked
// in panel_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"
#include "oracles/sqrootmod.h"
#include "probe.h"

namespace {

using toolbox::testing::sqrootmod::Answer;
using toolbox::testing::sqrootmod::Boxes;
using toolbox::testing::sqrootmod::SmallestRoots;

class SqrootmodAgainstTable : public ::testing::Test {
 protected:
  void Check(std::int64_t a, std::int64_t p, const std::vector<std::int64_t>& roots) {
    probe_.Type("Text1", std::to_string(a));
    probe_.Type("Text2", std::to_string(p));
    probe_.Click("Command2");
    const Boxes want = Answer(p, roots[a]);
    ASSERT_EQ(probe_.Text("Text3"), want.verdict) << a << " mod " << p;
    ASSERT_EQ(probe_.Text("Text4"), want.root) << a << " mod " << p;
    ASSERT_EQ(probe_.Text("Text5"), want.other) << a << " mod " << p;
  }
  void CheckEveryA(std::int64_t p) {
    const auto roots = SmallestRoots(p);
    for (std::int64_t a = 1; a < p; ++a) ASSERT_NO_FATAL_FAILURE(Check(a, p, roots));
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"sqrootmod"};
};

TEST_F(SqrootmodAgainstTable, EveryAOfTheSmallPrimes) {
  for (const std::int64_t p : toolbox::testing::Primes(2, 200))
    ASSERT_NO_FATAL_FAILURE(CheckEveryA(p));
}

TEST_F(SqrootmodAgainstTable, EveryAOfAPrimeAtTheTop) {
  ASSERT_NO_FATAL_FAILURE(CheckEveryA(1009));
}

TEST_F(SqrootmodAgainstTable, RandomAAndPAcrossTheRange) {
  std::mt19937_64 random(20100417);
  for (int run = 0; run < 60; ++run) {
    const std::int64_t p = toolbox::testing::RandomPrime(random, 2, 99999);
    const auto roots = SmallestRoots(p);
    for (int k = 0; k < 5; ++k) {
      const std::int64_t a = std::uniform_int_distribution<std::int64_t>(1, p - 1)(random);
      ASSERT_NO_FATAL_FAILURE(Check(a, p, roots));
    }
  }
  // The largest accepted prime, with its extreme A.
  const auto roots = SmallestRoots(99991);
  for (std::int64_t a : {1, 2, 3, 4, 99989, 99990}) ASSERT_NO_FATAL_FAILURE(Check(a, 99991, roots));
}

}  // namespace
