// The continued fraction of the square root of S without a form, against the
// Euclidean algorithm on decimal bounds of the root (GMP), and the squarefree
// rule against dividing out prime factors.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "oracles/ladderroot.h"
#include "tools/ladderroot/continued_fraction.h"

namespace {

namespace oracle = toolbox::testing::ladderroot;
using tools::ladderroot::HasSquareFactor;
using tools::ladderroot::RootQuotients;

bool IsSquare(std::int64_t s) {
  std::int64_t r = 0;
  while ((r + 1) * (r + 1) <= s) ++r;
  return r * r == s;
}

// Every S that is not a square, squarefree or not: the recurrence holds for
// both.
TEST(RootQuotients, EverySUpTo12000) {
  for (std::int64_t s = 2; s <= 12000; ++s) {
    if (IsSquare(s)) continue;
    ASSERT_EQ(RootQuotients(s), oracle::RootQuotients(s)) << "S = " << s;
  }
}

TEST(RootQuotients, LongAndShortPeriodsAndRandomS) {
  // The six longest periods below the tool's bound, squares plus or minus
  // one and two, and S beyond the bound.
  for (const std::int64_t s : {969406, 978091, 989011, 966211, 909451, 992566, 1000001, 123456789})
    ASSERT_EQ(RootQuotients(s), oracle::RootQuotients(s)) << "S = " << s;
  for (std::int64_t a = 990; a <= 999; ++a) {
    for (const std::int64_t d : {-2, -1, 1, 2}) {
      ASSERT_EQ(RootQuotients(a * a + d), oracle::RootQuotients(a * a + d)) << "S = " << a * a + d;
    }
  }
  std::mt19937_64 random(20100412);
  std::uniform_int_distribution<std::int64_t> pick(12001, 1000000);
  for (int i = 0; i < 1500; ++i) {
    const std::int64_t s = pick(random);
    if (IsSquare(s)) continue;
    ASSERT_EQ(RootQuotients(s), oracle::RootQuotients(s)) << "S = " << s;
  }
}

TEST(HasSquareFactor, AgreesWithTheFactorsUpTo12000AndAtTheTop) {
  for (std::int64_t s = 1; s <= 12000; ++s)
    ASSERT_EQ(HasSquareFactor(s), !oracle::IsSquarefree(s)) << s;
  for (std::int64_t s = 999000; s <= 1000000; ++s)
    ASSERT_EQ(HasSquareFactor(s), !oracle::IsSquarefree(s)) << s;
}

}  // namespace
