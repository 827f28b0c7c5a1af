// Trial division by the prime table, against the sieve and against known
// primes at the edges of what it covers.
#include <gtest/gtest.h>

#include <cstdint>

#include "numbers/primes.h"
#include "oracle.h"

namespace {

using toolbox::IsPrime;
using toolbox::SmallestPrimeFactor;

void ExpectSieveAgreement(std::int64_t lo, std::int64_t hi) {
  const auto factor = toolbox::testing::SmallestFactors(lo, hi);
  for (std::int64_t n = lo; n < hi; ++n) {
    ASSERT_EQ(SmallestPrimeFactor(n), static_cast<std::uint64_t>(factor[n - lo])) << "n = " << n;
    ASSERT_EQ(IsPrime(n), factor[n - lo] == n) << "n = " << n;
  }
}

TEST(Primes, AgreeWithTheSieveUpToAMillion) { ExpectSieveAgreement(2, 1000000); }

// Where 32-bit division gives way to 64-bit, and the largest square of a
// table prime below 2^32 (65521^2) is passed.
TEST(Primes, AgreeWithTheSieveAround32Bits) {
  ExpectSieveAgreement(4293000000, 4293010000);
  ExpectSieveAgreement(4294960000, 4294980000);
}

TEST(Primes, AgreeWithTheSieveNearATrillion) { ExpectSieveAgreement(999999990000, 1000000050000); }

TEST(Primes, KnownValues) {
  EXPECT_FALSE(IsPrime(0));
  EXPECT_FALSE(IsPrime(1));
  EXPECT_TRUE(IsPrime(2));
  EXPECT_TRUE(IsPrime(4294967291));     // the largest prime below 2^32
  EXPECT_TRUE(IsPrime(1000000000039));  // the first prime above 10^12
  EXPECT_FALSE(IsPrime(1000001ull * 999983));
  EXPECT_EQ(SmallestPrimeFactor(1048573ull * 1048573),
            1048573u);                  // the square of the largest table prime
  EXPECT_TRUE(IsPrime(1099511627689));  // the largest prime below 2^40
}

}  // namespace
