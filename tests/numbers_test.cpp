// Trial division by the prime table, against the sieve and against known
// primes at the edges of what it covers; divisors, prime factors and modular
// powers against the plainest computations of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "numbers/divisors.h"
#include "numbers/modular.h"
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

TEST(Primes, BetweenTwoBoundsAgreeWithTheSieve) {
  const auto prime = toolbox::testing::Primality(0, 1 << 20);
  for (const auto& [first, last] :
       {std::pair{0u, 1u}, std::pair{0u, 2u}, std::pair{3u, 99991u}, std::pair{10001u, 100000u},
        std::pair{14u, 16u}, std::pair{1048000u, (1u << 20) - 1}}) {
    std::vector<std::uint32_t> want;
    for (std::uint32_t n = first; n <= last; ++n)
      if (prime[n]) want.push_back(n);
    const auto got = toolbox::PrimesBetween(first, last);
    EXPECT_EQ(std::vector<std::uint32_t>(got.begin(), got.end()), want) << first << " to " << last;
  }
}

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

// Every d from 1 to n that divides it, and how often each prime among them
// divides n.
TEST(Divisors, AgreeWithTrialOfEveryNumberUpTo3000) {
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    std::vector<std::uint64_t> divisors;
    std::vector<std::pair<std::uint64_t, int>> powers;
    for (std::uint64_t d = 1; d <= n; ++d) {
      if (n % d != 0) continue;
      divisors.push_back(d);
      if (d < 2 || !IsPrime(d)) continue;
      int k = 0;
      for (std::uint64_t rest = n; rest % d == 0; rest /= d) ++k;
      powers.emplace_back(d, k);
    }
    ASSERT_EQ(toolbox::Divisors(n), divisors) << "n = " << n;
    std::vector<std::pair<std::uint64_t, int>> found;
    for (const auto& [prime, exponent] : toolbox::PrimePowers(n))
      found.emplace_back(prime, exponent);
    ASSERT_EQ(found, powers) << "n = " << n;
  }
}

TEST(Divisors, LargeNumbers) {
  const std::vector<std::uint64_t> powers = toolbox::Divisors(std::uint64_t{1} << 40);
  ASSERT_EQ(powers.size(), 41u);
  for (std::size_t k = 0; k < powers.size(); ++k) EXPECT_EQ(powers[k], std::uint64_t{1} << k);
  EXPECT_EQ(toolbox::Divisors(1099511627689), (std::vector<std::uint64_t>{1, 1099511627689}));
  const auto factors = toolbox::PrimePowers(982800);  // 2^4 3^3 5^2 7 13
  ASSERT_EQ(factors.size(), 5u);
  EXPECT_EQ(factors[1].prime, 3u);
  EXPECT_EQ(factors[1].exponent, 3);
  EXPECT_EQ(factors[4].prime, 13u);
  EXPECT_EQ(factors[4].exponent, 1);
}

// a * b mod m by doubling and adding: no sum passes 2^64 for m below 2^63.
std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  std::uint64_t product = 0;
  for (a %= m; b > 0; b >>= 1) {
    if (b & 1) product = (product + a) % m;
    a = (a + a) % m;
  }
  return product;
}

// a^e mod m by e multiplications, for small e, with moduli up to just below
// 2^32 where a careless 64-bit product would overflow.
TEST(PowerModulo, AgreesWithRepeatedMultiplication) {
  for (const std::uint64_t m :
       {1ull, 2ull, 7ull, 1000ull, 999983ull, 4294967291ull, 4294967295ull}) {
    for (const std::uint64_t a : {0ull, 1ull, 2ull, 12345ull, 4294967290ull, 9999999999ull}) {
      std::uint64_t power = 1 % m;
      for (std::uint64_t e = 0; e <= 70; ++e) {
        ASSERT_EQ(toolbox::PowerModulo(a, e, m), power) << a << "^" << e << " mod " << m;
        power = MultiplyModulo(power, a, m);
      }
    }
  }
  EXPECT_EQ(toolbox::PowerModulo(2, 999982, 999983), 1u);  // Fermat
}

}  // namespace

namespace {

// The inverse against a search for it, and its edges: m = 1, a above m, a = 1.
TEST(InverseModulo, AgreesWithASearch) {
  for (std::int64_t m = 1; m <= 60; ++m) {
    for (std::int64_t a = 1; a <= 2 * m; ++a) {
      if (std::gcd(a, m) != 1) continue;
      std::int64_t want = 0;
      while (want * a % m != 1 % m) ++want;
      ASSERT_EQ(toolbox::InverseModulo(a, m), want) << a << " mod " << m;
    }
  }
  EXPECT_EQ(toolbox::InverseModulo(999999, 1000000), 999999);
  EXPECT_EQ(toolbox::InverseModulo(3, 1000000007) * 3 % 1000000007, 1);
}

}  // namespace
