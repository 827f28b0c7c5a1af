// The Machin sum without a form, against Gauss's formula summed with GMP
// integers: each series alone against its arctangent, and the limbs that
// printing reads, rounded, against pi's first digits rounded as many.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "oracles/circlemeter.h"
#include "tools/circlemeter/machin.h"

namespace {

namespace oracle = toolbox::testing::circlemeter;
using tools::circlemeter::LayoutFor;
using tools::circlemeter::MachinSum;
using tools::circlemeter::RoundLastPrintedLimb;

// The decimals that printing shows for N: limbs 2 to P, four digits each,
// after rounding on limb P + 1.
std::string PrintedDecimals(int n) {
  MachinSum sums(n);
  sums.SumSeries();
  EXPECT_EQ(sums.LimbCount, oracle::Limbs(n)) << "N = " << n;
  EXPECT_EQ(sums.PiSum[1], 3) << "N = " << n;
  const std::int32_t last = LayoutFor(sums.LimbCount).lastLimb;
  RoundLastPrintedLimb(sums.PiSum, last);
  std::string digits;
  for (std::int32_t j = 2; j <= last; ++j) {
    char limb[8];
    std::snprintf(limb, sizeof limb, "%04d", static_cast<int>(sums.PiSum[j]));
    digits += limb;
  }
  return digits;
}

void ExpectPisDigits(int n) {
  ASSERT_EQ(PrintedDecimals(n), oracle::RoundDecimals(oracle::Decimals(), oracle::DecimalCount(n)))
      << "N = " << n;
}

// Every N of the first thousand limbs' worth covers every remainder of N and
// of the limb count; the top covers the longest sums.
TEST(MachinSum, PrintedLimbsArePisDigitsUpTo1200) {
  for (int n = 1; n <= 1200; ++n) ASSERT_NO_FATAL_FAILURE(ExpectPisDigits(n));
}

TEST(MachinSum, PrintedLimbsArePisDigitsAcrossTheRange) {
  for (int n = 1201; n <= 10000; n += 97) ASSERT_NO_FATAL_FAILURE(ExpectPisDigits(n));
  for (int n = 9988; n <= 10000; ++n) ASSERT_NO_FATAL_FAILURE(ExpectPisDigits(n));
}

// Every N whose rounding limb, the four digits of pi after the last printed
// one, lies within 100 of where the rounding turns (5000) or of where a
// carry reaches the printed digits (0000, 9999): there a sum off by a little
// prints other digits. (The six nines from the 762nd decimal on are among
// them.)
TEST(MachinSum, PrintedLimbsArePisDigitsWhereTheRoundingIsClose) {
  int checked = 0;
  for (int n = 1; n <= 10000; ++n) {
    const int limb = std::stoi(oracle::Decimals().substr(oracle::DecimalCount(n), 4));
    if ((limb < 4900 || limb > 5099) && limb >= 100 && limb < 9900) continue;
    ASSERT_NO_FATAL_FAILURE(ExpectPisDigits(n));
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

// Once normalised, every limb that the layout counts (1 to M: the printed
// ones, the rounding limb and those after it) holds pi's own digits, cut after
// limb M: what the guard limbs summed beyond M buy. The hardest M are those
// where pi's limb after M lies within 100 of a whole unit of limb M, as a sum
// off by a fraction of a unit shows another limb M there; with one guard limb
// M = 2127 (N = 8496, where that limb is 0053) does.
TEST(MachinSum, TheLimbsUpToTheLastCountedArePisOwnWhereTheNextIsNearlyWhole) {
  // Pi to the limb after the M of N = 10000.
  static const std::string decimals = oracle::PiDecimals(4 * oracle::Limbs(10000));
  int checked = 0;
  // The sums depend on N only through M: one N for each M.
  for (int m = 3; m <= oracle::Limbs(10000); ++m) {
    const int n = std::max(1, 4 * m - 12);
    ASSERT_EQ(oracle::Limbs(n), m);
    const std::size_t counted = 4 * static_cast<std::size_t>(m - 1);
    const int next = std::stoi(decimals.substr(counted, 4));
    if (next >= 100 && next < 9900) continue;
    MachinSum sums(n);
    sums.SumSeries();
    ASSERT_EQ(sums.PiSum[1], 3) << "N = " << n;
    for (std::int32_t j = 2; j <= m; ++j) {
      ASSERT_EQ(sums.PiSum[j], std::stoi(decimals.substr(4 * static_cast<std::size_t>(j - 2), 4)))
          << "limb " << j << " of " << m << ", N = " << n;
    }
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

// The value of the limbs 0 to SummedLimbs as one integer, the last limb
// counting 1: the sum times 10^(4 (SummedLimbs - 1)).
void LimbValue(mpz_t value, const MachinSum& sums) {
  mpz_set_ui(value, 0);
  for (std::int32_t j = 0; j <= sums.SummedLimbs; ++j) {
    mpz_mul_ui(value, value, 10000);
    if (sums.PiSum[j] >= 0) {
      mpz_add_ui(value, value, static_cast<unsigned long>(sums.PiSum[j]));
    } else {
      mpz_sub_ui(value, value, static_cast<unsigned long>(-sums.PiSum[j]));
    }
  }
}

// One series alone (StepArctanFifth or StepArctan239 over all its terms)
// against coefficient * arctan(1/x) at the same scale. Each term the tool
// adds is cut off below the last limb, by less than two units; each term of
// the oracle by less than 3 units times the coefficient. Normalising keeps
// the value and leaves every limb within 0 to 9999.
void ExpectSeries(int n, long coefficient, unsigned long x) {
  MachinSum sums(n);
  if (x == 5) {
    sums.SumArctanFifth();
  } else {
    sums.SumArctan239();
  }
  mpz_t value, exact, difference;
  mpz_init(value);
  mpz_init(exact);
  mpz_init(difference);
  LimbValue(value, sums);
  const long terms = oracle::detail::AddArctan(
      exact, coefficient, x, 4 * static_cast<unsigned long>(sums.SummedLimbs - 1));
  mpz_sub(difference, value, exact);
  mpz_abs(difference, difference);
  const long bound = (3 * std::labs(coefficient) + 4) * (terms + 1);
  EXPECT_LE(mpz_cmp_si(difference, bound), 0)
      << coefficient << " arctan(1/" << x << "), N = " << n << ": off by a number of "
      << mpz_sizeinbase(difference, 10) << " digits, in units of the last limb";

  sums.Normalise();
  LimbValue(exact, sums);
  EXPECT_EQ(mpz_cmp(value, exact), 0) << "normalising changed the value, N = " << n;
  for (std::int32_t j = 1; j <= sums.SummedLimbs; ++j) {
    ASSERT_GE(sums.PiSum[j], 0) << "limb " << j << ", N = " << n;
    ASSERT_LE(sums.PiSum[j], 9999) << "limb " << j << ", N = " << n;
  }
  mpz_clear(value);
  mpz_clear(exact);
  mpz_clear(difference);
}

TEST(MachinSum, EachSeriesAgreesWithItsArctangent) {
  for (const int n : {1, 12, 100, 1000, 4321, 10000}) {
    ExpectSeries(n, 16, 5);
    ExpectSeries(n, -4, 239);
  }
}

// Rounding on the limb after the last printed one: up from 5000, carrying
// through limbs of 9999.
TEST(MachinSum, RoundingCarriesThroughNines) {
  std::vector<std::int32_t> limbs{0, 3, 1415, 9999, 9999, 5000};
  RoundLastPrintedLimb(limbs, 4);
  EXPECT_EQ(limbs, (std::vector<std::int32_t>{0, 3, 1416, 0, 0, 5000}));
  limbs = {0, 3, 1415, 9999, 4999};
  RoundLastPrintedLimb(limbs, 3);
  EXPECT_EQ(limbs, (std::vector<std::int32_t>{0, 3, 1415, 9999, 4999}));
}

// The layout of the printed limbs for the N of the digit counts' table.
TEST(MachinSum, LayoutPrintsTwelveDigitsAGroupAndFourAtTheEnd) {
  for (const int n : {1, 3, 4, 11, 12, 23, 50, 100, 200, 1000, 9999, 10000}) {
    const auto layout = LayoutFor(MachinSum(n).LimbCount);
    EXPECT_EQ(layout.lastLimb, 3 * layout.groups - 1) << "N = " << n;
    EXPECT_EQ(static_cast<std::size_t>(4 * (layout.lastLimb - 1)), oracle::DecimalCount(n))
        << "N = " << n;
  }
}

}  // namespace
