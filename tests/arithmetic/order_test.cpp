// The order of A modulo P without a form, against powers walked one by one:
// every A of the small primes, the primes at the top of the tool's range and
// random A and P across it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "oracle.h"
#include "oracles/order.h"
#include "tools/order/orders.h"

namespace {

using toolbox::testing::order::Order;
using tools::order::OrderModulo;

std::int64_t OrderOf(std::int64_t a, std::int64_t p) {
  return static_cast<std::int64_t>(
      OrderModulo(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(p)));
}

TEST(OrderModulo, EveryAOfTheSmallPrimes) {
  for (const std::int64_t p : toolbox::testing::Primes(3, 400)) {
    for (std::int64_t a = 2; a < p; ++a) ASSERT_EQ(OrderOf(a, p), Order(a, p)) << a << " mod " << p;
  }
}

TEST(OrderModulo, PrimesAtTheTop) {
  // 982801 - 1 = 2^4 3^3 5^2 7 13 has the most divisors below the bound.
  for (const std::int64_t p : {999983, 999979, 982801, 997201}) {
    for (const std::int64_t a : {2, 3, 5, 6, 7, 10, 11, 13, 17, 999, 65536}) {
      ASSERT_EQ(OrderOf(a, p), Order(a, p)) << a << " mod " << p;
    }
    EXPECT_EQ(OrderOf(p - 1, p), 2) << p;
  }
  EXPECT_EQ(OrderOf(2, 999983), 499991);
  EXPECT_EQ(OrderOf(17, 982801), 982800);  // its least primitive root
}

TEST(OrderModulo, RandomAAndPAcrossTheRange) {
  std::mt19937_64 random(20100416);
  for (int run = 0; run < 150; ++run) {
    const std::int64_t p = toolbox::testing::RandomPrime(random, 3, 1000000);
    const std::int64_t a = std::uniform_int_distribution<std::int64_t>(2, p - 1)(random);
    ASSERT_EQ(OrderOf(a, p), Order(a, p)) << a << " mod " << p;
  }
}

}  // namespace
