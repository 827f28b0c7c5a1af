// The quadratic residues of a prime without a form, against the squares of
// every x below P built up by adding odd numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "oracle.h"
#include "oracles/sqremain.h"
#include "tools/sqremain/residues.h"

namespace {

void ExpectResidues(std::int64_t p) {
  const auto want = toolbox::testing::sqremain::ResidueLists(p);
  const auto got = tools::sqremain::ResiduesOf(static_cast<std::uint32_t>(p));
  ASSERT_EQ(std::vector<std::int64_t>(got.residues.begin(), got.residues.end()), want.residues)
      << "P = " << p;
  ASSERT_EQ(std::vector<std::int64_t>(got.nonResidues.begin(), got.nonResidues.end()),
            want.nonResidues)
      << "P = " << p;
}

// P = 2 included: its one residue is 1, and it has no non-residue.
TEST(ResiduesOf, EveryPrimeUpTo3000) {
  for (const std::int64_t p : toolbox::testing::Primes(2, 3001))
    ASSERT_NO_FATAL_FAILURE(ExpectResidues(p));
}

TEST(ResiduesOf, PrimesAtTheBoundAndAtRandom) {
  for (const std::int64_t p : {9973, 9967, 9949}) ASSERT_NO_FATAL_FAILURE(ExpectResidues(p));
  std::mt19937_64 random(20100406);
  for (int run = 0; run < 60; ++run) {
    ASSERT_NO_FATAL_FAILURE(ExpectResidues(toolbox::testing::RandomPrime(random, 3000, 10000)));
  }
}

}  // namespace
