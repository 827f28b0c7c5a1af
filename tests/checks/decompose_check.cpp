// The prime factors against a sieve: every N of a few windows across the
// accepted range prints, eight lines down, the factorisation found by
// dividing out the sieve's primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "probe.h"

namespace {

constexpr std::int64_t kBound = 1111111111;

// The primes up to the root of the bound, from the sieve.
std::vector<std::int64_t> SmallPrimes() {
  const std::int64_t end = 33400;  // 33400^2 > kBound
  const std::vector<bool> prime = toolbox::testing::Primality(0, end);
  std::vector<std::int64_t> primes;
  for (std::int64_t p = 2; p < end; ++p) {
    if (prime[p]) primes.push_back(p);
  }
  return primes;
}

// The line the form should show for n: each factor with a blank either side,
// a star between two factors; 1 alone for n = 1.
std::string ProductLine(std::int64_t n, const std::vector<std::int64_t>& primes) {
  std::vector<std::int64_t> factors;
  for (const std::int64_t p : primes) {
    if (p * p > n) break;
    while (n % p == 0) {
      factors.push_back(p);
      n /= p;
    }
  }
  if (n > 1 || factors.empty()) factors.push_back(n);
  std::string line;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) line += "*";
    line += " " + std::to_string(factors[i]) + " ";
  }
  return line;
}

void CheckWindow(std::int64_t lo, std::int64_t hi) {
  static const std::vector<std::int64_t> primes = SmallPrimes();
  toolbox::testing::Probe probe("decompose");
  for (std::int64_t n = lo; n < hi; ++n) {
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    std::vector<std::string> expected(8, "");
    expected.push_back(ProductLine(n, primes));
    ASSERT_EQ(probe.Printed(), expected) << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(DecomposeAgainstSieve, SmallNumbers) { CheckWindow(1, 6000); }
TEST(DecomposeAgainstSieve, AroundAMillion) { CheckWindow(999000, 1001000); }
TEST(DecomposeAgainstSieve, AroundTwoToThe30) { CheckWindow(1073740824, 1073742824); }
TEST(DecomposeAgainstSieve, BelowTheBound) { CheckWindow(kBound - 3000, kBound + 1); }

// The squares and products of the largest primes within the root of the
// bound, whose one factor lies right at the root of N.
TEST(DecomposeAgainstSieve, ProductsOfLargePrimes) {
  const std::vector<std::int64_t> primes = SmallPrimes();
  toolbox::testing::Probe probe("decompose");
  for (auto p = primes.rbegin(); p != primes.rbegin() + 40; ++p) {
    for (auto q = p; q != primes.rbegin() + 40; ++q) {
      const std::int64_t n = *p * *q;
      if (n > kBound) continue;
      probe.Type("Text1", std::to_string(n));
      probe.Click("Command1");
      ASSERT_EQ(probe.Printed().back(), ProductLine(n, primes)) << "N = " << n;
    }
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

}  // namespace
