// Quadratic residues against the squares of every x below P: for every prime
// up to 2000, the primes at the bound and random primes below it, one RUN
// appends the residues to List2 without a blank, the non-residues to List3
// with one, and shows the least non-residue; runs append until CLEAR.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"
#include "oracles/sqremain.h"
#include "probe.h"

namespace {

using toolbox::testing::sqremain::Added;
using toolbox::testing::sqremain::RunLines;

class SqremainAgainstSquares : public ::testing::Test {
 protected:
  void Check(std::int64_t p) {
    probe_.Click("Command3");
    probe_.Type("Text1", std::to_string(p));
    probe_.Click("Command2");
    const Added want = RunLines(p);
    ASSERT_EQ(probe_.Items("List2"), want.residues) << "P = " << p;
    ASSERT_EQ(probe_.Items("List3"), want.nonResidues) << "P = " << p;
    ASSERT_EQ(probe_.Text("Text2"), want.least) << "P = " << p;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"sqremain"};
};

TEST_F(SqremainAgainstSquares, EveryPrimeUpTo2000) {
  for (const std::int64_t p : toolbox::testing::Primes(2, 2001)) ASSERT_NO_FATAL_FAILURE(Check(p));
}

TEST_F(SqremainAgainstSquares, PrimesAtTheBoundAndAtRandom) {
  for (std::int64_t p : {9973, 9967, 9949}) ASSERT_NO_FATAL_FAILURE(Check(p));
  std::mt19937_64 random(20100406);
  for (int run = 0; run < 40; ++run) {
    ASSERT_NO_FATAL_FAILURE(Check(toolbox::testing::RandomPrime(random, 2000, 10000)));
  }
}

TEST_F(SqremainAgainstSquares, RunsAppendUntilClear) {
  std::vector<std::string> residues, nonResidues;
  for (std::int64_t p : {5, 2, 13, 3, 7}) {
    probe_.Type("Text1", std::to_string(p));
    probe_.Click("Command2");
    const Added added = RunLines(p);
    residues.insert(residues.end(), added.residues.begin(), added.residues.end());
    nonResidues.insert(nonResidues.end(), added.nonResidues.begin(), added.nonResidues.end());
  }
  EXPECT_EQ(probe_.Items("List2"), residues);
  EXPECT_EQ(probe_.Items("List3"), nonResidues);
  EXPECT_EQ(probe_.Text("Text2"), " 3");
}

}  // namespace
