// The order of A modulo P against powers walked one by one: for every A of
// the small primes, at the bounds and for random A and P across the accepted
// range, Text3 shows the order without a blank and Text4 the verdict. (The
// prime list panel is checked in panel_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "oracle.h"
#include "oracles/order.h"
#include "probe.h"

namespace {

using toolbox::testing::order::Order;
using toolbox::testing::order::Verdict;

class OrderAgainstPowers : public ::testing::Test {
 protected:
  void Check(std::int64_t a, std::int64_t p) {
    probe_.Type("Text1", std::to_string(a));
    probe_.Type("Text2", std::to_string(p));
    probe_.Click("Command1");
    const std::int64_t r = Order(a, p);
    ASSERT_EQ(probe_.Text("Text3"), std::to_string(r)) << "A = " << a << ", P = " << p;
    ASSERT_EQ(probe_.Text("Text4"), Verdict(r, p)) << "A = " << a << ", P = " << p;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"order"};
};

TEST_F(OrderAgainstPowers, EveryAOfTheSmallPrimes) {
  for (const std::int64_t p : toolbox::testing::Primes(3, 400)) {
    for (std::int64_t a = 2; a < p; ++a) ASSERT_NO_FATAL_FAILURE(Check(a, p));
  }
}

TEST_F(OrderAgainstPowers, PrimesAtTheTop) {
  // 999983 is the largest prime the tool accepts; 982801 - 1 = 2^4 3^3 5^2 7 13
  // has 239 divisors from 2 up, the most below the bound, and 17 as its least
  // primitive root.
  for (std::int64_t p : {999983, 999979, 982801, 997201}) {
    for (std::int64_t a : {2, 3, 5, 6, 7, 10, 11, 13, 17, 999, 65536}) {
      ASSERT_NO_FATAL_FAILURE(Check(a, p));
    }
    ASSERT_NO_FATAL_FAILURE(Check(p - 1, p));
    ASSERT_NO_FATAL_FAILURE(Check(p - 2, p));
  }
}

TEST_F(OrderAgainstPowers, RandomAAndPAcrossTheRange) {
  std::mt19937_64 random(20100416);
  for (int run = 0; run < 150; ++run) {
    const std::int64_t p = toolbox::testing::RandomPrime(random, 3, 1000000);
    const std::int64_t a = std::uniform_int_distribution<std::int64_t>(2, p - 1)(random);
    ASSERT_NO_FATAL_FAILURE(Check(a, p));
  }
}

}  // namespace
