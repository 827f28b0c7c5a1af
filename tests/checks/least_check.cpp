// The least non-residue and the least primitive root against a table of
// squares and orders walked one power at a time: for every odd prime up to
// 3000, the extreme primes of the range and random primes below 50000.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "oracle.h"
#include "oracles/least.h"
#include "probe.h"
#include "shown.h"

namespace {

using toolbox::testing::Shown;
using toolbox::testing::least::LeastNonResidue;
using toolbox::testing::least::LeastPrimitiveRoot;

class LeastAgainstTables : public ::testing::Test {
 protected:
  void Check(std::int64_t p) {
    probe_.Type("Text1", std::to_string(p));
    probe_.Click("Command2");
    ASSERT_EQ(probe_.Text("Text2"), Shown(LeastNonResidue(p))) << "P = " << p;
    ASSERT_EQ(probe_.Text("Text3"), Shown(LeastPrimitiveRoot(p))) << "P = " << p;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"least"};
};

TEST_F(LeastAgainstTables, EveryOddPrimeUpTo3000) {
  for (const std::int64_t p : toolbox::testing::Primes(3, 3001)) ASSERT_NO_FATAL_FAILURE(Check(p));
}

TEST_F(LeastAgainstTables, TheRecordsAndTheTop) {
  // 31391: least non-residue 31; 36721: least primitive root 37; 49999 is
  // the largest accepted prime; 40801, 46681 and 29401 have least roots of
  // 11 and 13, and 29401 a least non-residue of 13.
  for (std::int64_t p : {31391, 36721, 49999, 49993, 40801, 46681, 29401, 23911}) {
    ASSERT_NO_FATAL_FAILURE(Check(p));
  }
}

TEST_F(LeastAgainstTables, RandomPrimesBelowTheBound) {
  std::mt19937_64 random(20100419);
  for (int run = 0; run < 100; ++run) {
    ASSERT_NO_FATAL_FAILURE(Check(toolbox::testing::RandomPrime(random, 3000, 50000)));
  }
}

}  // namespace
