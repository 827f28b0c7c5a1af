// The least quadratic non-residue and the least primitive root without a
// form, against a table of squares and orders walked one power at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "oracle.h"
#include "oracles/least.h"
#include "tools/least/searches.h"

namespace {

namespace oracle = toolbox::testing::least;

void ExpectLeast(std::int64_t p) {
  const auto prime = static_cast<std::uint64_t>(p);
  ASSERT_EQ(static_cast<std::int64_t>(tools::least::LeastNonResidue(prime)),
            oracle::LeastNonResidue(p))
      << "P = " << p;
  ASSERT_EQ(static_cast<std::int64_t>(tools::least::LeastPrimitiveRoot(prime)),
            oracle::LeastPrimitiveRoot(p))
      << "P = " << p;
}

TEST(LeastSearches, EveryOddPrimeUpTo5000) {
  for (const std::int64_t p : toolbox::testing::Primes(3, 5001))
    ASSERT_NO_FATAL_FAILURE(ExpectLeast(p));
}

TEST(LeastSearches, TheRecordsTheTopAndRandomPrimes) {
  // 31391: least non-residue 31; 36721: least primitive root 37; 49999 is
  // the largest prime the tool accepts.
  for (const std::int64_t p : {31391, 36721, 49999, 49993, 40801, 46681, 29401, 23911}) {
    ASSERT_NO_FATAL_FAILURE(ExpectLeast(p));
  }
  EXPECT_EQ(tools::least::LeastNonResidue(31391), 31u);
  EXPECT_EQ(tools::least::LeastPrimitiveRoot(36721), 37u);
  std::mt19937_64 random(20100419);
  for (int run = 0; run < 200; ++run) {
    ASSERT_NO_FATAL_FAILURE(ExpectLeast(toolbox::testing::RandomPrime(random, 5000, 50000)));
  }
}

}  // namespace
