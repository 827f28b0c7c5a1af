// The values of x^2 - x + 41 against a sieve: every x that the tool accepts,
// from 1 to 51000, gets the line and the verdict that division by the
// sieve's primes gives, and each range its count of primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"
#include "probe.h"

namespace {

using toolbox::testing::Probe;

// The primes up to the root of the largest value, 51000^2 - 51000 + 41.
const std::vector<std::int64_t>& Divisors() {
  static const std::vector<std::int64_t> primes = [] {
    std::vector<std::int64_t> found;
    const auto prime = toolbox::testing::Primality(0, 51001);
    for (std::int64_t n = 0; n < 51001; ++n) {
      if (prime[n]) found.push_back(n);
    }
    return found;
  }();
  return primes;
}

std::int64_t SmallestFactor(std::int64_t s) {
  for (const std::int64_t p : Divisors()) {
    if (p * p > s) break;
    if (s % p == 0) return p;
  }
  return s;
}

// The lines and the count of one range, worked out independently.
void CheckRange(Probe& probe, std::int64_t a, std::int64_t b) {
  probe.Type("Text1", std::to_string(a));
  probe.Type("Text2", std::to_string(b));
  probe.Click("Command1");
  const auto items = probe.Items("List1");
  ASSERT_EQ(items.size(), static_cast<std::size_t>(b - a + 1)) << "A = " << a << ", B = " << b;
  std::int64_t primes = 0;
  for (std::int64_t x = a; x <= b; ++x) {
    const std::int64_t s = x * x - x + 41;
    const std::int64_t f = SmallestFactor(s);
    std::string expected = "x = " + std::to_string(x) + "      " + std::to_string(s) + "     ";
    if (f == s) {
      expected += "PRIME NUMBER";
      ++primes;
    } else {
      expected += "DIVISIBLE BY " + std::to_string(f);
    }
    ASSERT_EQ(items[x - a], expected) << "x = " << x;
  }
  EXPECT_EQ(probe.Text("Text3"), " " + std::to_string(primes)) << "A = " << a << ", B = " << b;
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(FortyoneAgainstSieve, EveryAcceptedX) {
  Probe probe("fortyone");
  for (std::int64_t a = 1; a <= 50000; a += 1001) CheckRange(probe, a, a + 1000);
  CheckRange(probe, 50000, 51000);
}

TEST(FortyoneAgainstSieve, RangesOfEveryLength) {
  Probe probe("fortyone");
  std::mt19937_64 random(41);
  std::uniform_int_distribution<std::int64_t> start(1, 50000), length(1, 1000);
  for (int round = 0; round < 40; ++round) {
    const std::int64_t a = start(random);
    CheckRange(probe, a, a + length(random));
  }
  CheckRange(probe, 1, 2);
  CheckRange(probe, 49999, 50000);
}

}  // namespace
