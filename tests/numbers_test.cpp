// Trial division by the prime table, against the sieve and against known
// primes at the edges of what it covers; divisors, prime factors and modular
// powers against the plainest computations of them; the exact reading of a
// typed number against a reading of its own on GMP rationals and against
// ValueOfText's prefix rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "numbers/divisors.h"
#include "numbers/exact_decimal.h"
#include "numbers/exact_integer.h"
#include "numbers/exact_whole.h"
#include "numbers/modular.h"
#include "numbers/primes.h"
#include "numbers/roots.h"
#include "oracle.h"
#include "oracles/typed_number.h"
#include "runtime/number_text.h"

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

// The prime factors with repeats, by dividing out every d from 2 upwards,
// and the sum of the proper divisors by trying every d below n.
TEST(PrimeFactors, AgreeWithDividingOutEveryNumberUpTo3000) {
  EXPECT_TRUE(toolbox::PrimeFactors(1).empty());
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    std::vector<std::uint64_t> factors;
    std::uint64_t rest = n;
    for (std::uint64_t d = 2; d <= rest; ++d) {
      for (; rest % d == 0; rest /= d) factors.push_back(d);
    }
    ASSERT_EQ(toolbox::PrimeFactors(n), factors) << "n = " << n;
  }
}

TEST(PrimeFactors, LargeNumbers) {
  using Factors = std::vector<std::uint64_t>;
  EXPECT_EQ(toolbox::PrimeFactors(1111111111), (Factors{11, 41, 271, 9091}));
  EXPECT_EQ(toolbox::PrimeFactors(1073741824), Factors(30, 2));
  EXPECT_EQ(toolbox::PrimeFactors(std::uint64_t{1} << 40), Factors(40, 2));
  EXPECT_EQ(toolbox::PrimeFactors(1099511627689), (Factors{1099511627689}));
  EXPECT_EQ(toolbox::PrimeFactors(1048573ull * 1048573), (Factors{1048573, 1048573}));
  EXPECT_EQ(toolbox::PrimeFactors(30030), (Factors{2, 3, 5, 7, 11, 13}));
}

TEST(ProperDivisorSum, AgreesWithTrialOfEveryNumberUpTo3000) {
  EXPECT_EQ(toolbox::ProperDivisorSum(0), 0u);
  for (std::uint64_t n = 1; n <= 3000; ++n) {
    std::uint64_t sum = 0;
    for (std::uint64_t d = 1; d < n; ++d)
      if (n % d == 0) sum += d;
    ASSERT_EQ(toolbox::ProperDivisorSum(n), sum) << "n = " << n;
  }
}

TEST(ProperDivisorSum, KnownValues) {
  for (const std::uint64_t perfect : {6u, 28u, 496u, 8128u, 33550336u})
    EXPECT_EQ(toolbox::ProperDivisorSum(perfect), perfect);
  EXPECT_EQ(toolbox::ProperDivisorSum(220), 284u);  // an amicable pair
  EXPECT_EQ(toolbox::ProperDivisorSum(284), 220u);
  EXPECT_EQ(toolbox::ProperDivisorSum(12496), 14288u);  // the first of a cycle of five
  EXPECT_EQ(toolbox::ProperDivisorSum(276), 396u);
  EXPECT_EQ(toolbox::ProperDivisorSum(1099511627689), 1u);  // a prime
  EXPECT_EQ(toolbox::ProperDivisorSum(std::uint64_t{1} << 40), (std::uint64_t{1} << 40) - 1);
}

// The largest r with r * r <= n, checked as that: r * r <= n < (r + 1)^2,
// over every n up to a million and around the squares where a double root
// rounds the wrong way, up to the largest n.
void ExpectRoot(std::uint64_t n) {
  const std::uint64_t r = toolbox::IntegerRoot(n);
  ASSERT_LE(r * r, n) << "n = " << n;
  ASSERT_TRUE(r == 4294967295u || (r + 1) * (r + 1) > n) << "n = " << n << ", root " << r;
}

TEST(IntegerRoot, EveryNumberUpToAMillion) {
  for (std::uint64_t n = 0; n <= 1000000; ++n) ASSERT_NO_FATAL_FAILURE(ExpectRoot(n));
}

TEST(IntegerRoot, AroundLargeSquares) {
  for (const std::uint64_t r : {3162ull, 1000003ull, 67108863ull, 67108864ull, 94906265ull,
                                1000000007ull, 3037000499ull, 4294967295ull}) {
    for (const std::uint64_t n : {r * r - 1, r * r, r * r + 1, r * r + 2 * r}) {
      ASSERT_NO_FATAL_FAILURE(ExpectRoot(n));
    }
    EXPECT_EQ(toolbox::IntegerRoot(r * r), r);
    EXPECT_EQ(toolbox::IntegerRoot(r * r - 1), r - 1);
  }
  EXPECT_EQ(toolbox::IntegerRoot(UINT64_MAX), 4294967295u);
  EXPECT_EQ(toolbox::IntegerRoot(0), 0u);
}

using toolbox::ExactDecimal;
using toolbox::ExactValueOfText;

// The number a text begins with, exactly: whole or not, its digits before
// the point, and the digits of a whole one.
TEST(ExactDecimals, ReadTheNumberATextBeginsWith) {
  struct Case {
    std::string text;
    bool integer;
    std::int64_t integerDigits;
    std::string whole;  // for an integer
  };
  const Case cases[] = {
      {"", true, 0, "0"},
      {"abc", true, 0, "0"},
      {"  \t\r\n12abc", true, 2, "12"},
      {"+7", true, 1, "7"},
      {"-0", true, 0, "0"},
      {"-12", true, 2, "-12"},
      {"1.5E3", true, 4, "1500"},
      {"25E-1", false, 1, ""},
      {"2.50e1", true, 2, "25"},
      {"7.", true, 1, "7"},
      {".5", false, 0, ""},
      {".", true, 0, "0"},
      {"1E", true, 1, "1"},
      {"1E+", true, 1, "1"},
      {"1e-x", true, 1, "1"},
      {"1D5", true, 1, "1"},
      {"&H10", true, 0, "0"},
      {"- 5", true, 0, "0"},
      {"1,5", true, 1, "1"},
      {"12345678901234567", true, 17, "12345678901234567"},
      {"12345678901234567.5", false, 17, ""},
      {"12345678901234567.000", true, 17, "12345678901234567"},
      {"1.0000000000000000000001", false, 1, ""},
      {"000000000000000000000000013", true, 2, "13"},
      {"100000000000000000000E-20", true, 1, "1"},
      {"1E309", true, 310, "1" + std::string(309, '0')},
      {"1E-400", false, 0, ""},
      {"1E99999999999999999999", true, ExactDecimal::kMaxPlaces, ""},
      {"0E99999999999999999999", true, 0, "0"},
  };
  for (const Case& c : cases) {
    const ExactDecimal value = ExactValueOfText(c.text);
    EXPECT_EQ(value.IsInteger(), c.integer) << c.text;
    EXPECT_EQ(value.IntegerDigits(), c.integerDigits) << c.text;
    if (c.integer && !c.whole.empty()) {
      EXPECT_EQ(value.WholeDigits(), c.whole) << c.text;
    }
  }
}

TEST(ExactDecimals, CompareByValue) {
  const std::vector<std::string> rising = {"-1E999",
                                           "-12345678901234568",
                                           "-12345678901234567.5",
                                           "-2",
                                           "-1.5",
                                           "-1E-400",
                                           "0",
                                           "1E-400",
                                           "0.5",
                                           "0.99999999999999999999",
                                           "1",
                                           "1.00000000000000000001",
                                           "4.99999999999999999999",
                                           "5",
                                           "9007199254740992",
                                           "9007199254740993",
                                           "1E309",
                                           "1E999"};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    for (std::size_t j = 0; j < rising.size(); ++j) {
      const ExactDecimal a = ExactValueOfText(rising[i]), b = ExactValueOfText(rising[j]);
      EXPECT_EQ(a <=> b, i <=> j) << rising[i] << " against " << rising[j];
    }
  }
  EXPECT_EQ(ExactValueOfText("-0"), ExactDecimal(0));
  EXPECT_EQ(ExactValueOfText("1.0E0"), ExactDecimal(1));
  EXPECT_EQ(ExactValueOfText("-250E-1"), ExactDecimal(-25));
  EXPECT_LT(ExactValueOfText("0.999"), 1);
}

// Random short texts of digits, points, signs, exponents, blanks and
// letters: the exact reading agrees with the rational one, and with
// ValueOfText wherever a double holds the value.
TEST(ExactDecimals, AgreeWithARationalReadingAndWithValueOfText) {
  const std::string alphabet = "0123456789012345678901234567890.+-eE \tDd&Hx";
  std::mt19937_64 random(2010);
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1), size(0, 12);
  for (int run = 0; run < 200000; ++run) {
    std::string text;
    for (std::size_t n = size(random); n > 0; --n) text += alphabet[letter(random)];
    const ExactDecimal exact = ExactValueOfText(text);
    const toolbox::testing::TypedNumber rational(text);
    const bool whole = exact.IsInteger() && exact >= 1;
    ASSERT_EQ(whole, rational.IsWholeFromOne()) << text;
    if (!whole || exact.IntegerDigits() > 15) continue;
    ASSERT_EQ(exact.WholeDigits(), rational.Digits()) << text;
    ASSERT_EQ(toolbox::ValueOfText(text), std::stod(exact.WholeDigits())) << text;
  }
}

TEST(ExactDecimals, GiveExactIntegersTheirDigits) {
  const std::string digits = "-" + std::string(400, '7');
  toolbox::ExactInteger n(digits);
  EXPECT_EQ(n.Digits(), digits);
  EXPECT_THROW(toolbox::ExactInteger("12x"), std::invalid_argument);
}

// A whole input of at least 1 and at most 1000 digits, or the first rule it
// breaks: the integer rule before the bound, whatever its size.
TEST(ExactWholes, AreReadWithTheirBoundAndMessages) {
  struct Case {
    std::string text;
    std::string refusal;  // empty: accepted
  };
  const std::string thousandNines(1000, '9');
  const Case cases[] = {
      {"1", ""},
      {" 12abc", ""},
      {"2.50e1", ""},
      {"1E999", ""},
      {thousandNines, ""},
      {thousandNines + ".000", ""},
      {"", "A MUST BE INTEGER > 0"},
      {"0", "A MUST BE INTEGER > 0"},
      {"-5", "A MUST BE INTEGER > 0"},
      {"0.5", "A MUST BE INTEGER > 0"},
      {"1E-400", "A MUST BE INTEGER > 0"},
      {"-1E1000", "A MUST BE INTEGER > 0"},
      {thousandNines + "9.5", "A MUST BE INTEGER > 0"},
      {"1E1000", "A MUST HAVE AT MOST 1000 DIGITS"},
      {thousandNines + "9", "A MUST HAVE AT MOST 1000 DIGITS"},
      {"1E99999999999999999999", "A MUST HAVE AT MOST 1000 DIGITS"},
  };
  for (const Case& c : cases) {
    const toolbox::ExactWhole whole = toolbox::ReadExactWhole(c.text, "A");
    EXPECT_EQ(whole.refusal.value_or(""), c.refusal) << c.text.substr(0, 40);
    EXPECT_EQ(whole.value, ExactValueOfText(c.text)) << c.text.substr(0, 40);
  }
  EXPECT_EQ(toolbox::ReadExactWhole("x", "N").refusal, "N MUST BE INTEGER > 0");
}

// The exact operations against 64-bit arithmetic where it is exact, and the
// power modulo against the 64-bit one; then beyond 64 bits, on identities.
TEST(ExactIntegers, AgreeWith64BitArithmetic) {
  using toolbox::ExactInteger;
  const auto exact = [](std::int64_t n) { return ExactInteger(std::to_string(n)); };
  std::mt19937_64 random(2010);
  std::uniform_int_distribution<std::uint32_t> word(0, 0x7fffffff);  // products below 2^62
  for (int run = 0; run < 2000; ++run) {
    const std::uint32_t a = word(random), b = word(random) | 1u, m = word(random) % 5000 + 1;
    const std::int64_t x = a, y = b;
    ASSERT_EQ((exact(x) * exact(y)).Digits(), std::to_string(x * y)) << a << " * " << b;
    ASSERT_EQ((exact(x) + exact(y)).Digits(), std::to_string(x + y)) << a << " + " << b;
    ASSERT_EQ((exact(x) - exact(y)).Digits(), std::to_string(x - y)) << a << " - " << b;
    ASSERT_EQ((exact(x) * b).Digits(), std::to_string(x * y)) << a << " * " << b;
    ExactInteger product(a);
    product *= b;
    ASSERT_EQ(ExactQuotient(product, ExactInteger(b)).Digits(), std::to_string(a)) << a;
    const std::uint32_t e = run % 3 == 0 ? run % 7 : b;
    ASSERT_EQ(PowerModulo(ExactInteger(a), ExactInteger(e), ExactInteger(m)).Digits(),
              std::to_string(toolbox::PowerModulo(a, e, m)))
        << a << "^" << e << " mod " << m;
  }
  // (10^400 + 1)^2 = 10^800 + 2 * 10^400 + 1; for the prime 2^127 - 1,
  // 2^127 = 1 and, by Fermat, 3^(p - 1) = 1 modulo it.
  const ExactInteger big("1" + std::string(399, '0') + "1");
  const std::string zeros(399, '0');
  EXPECT_EQ((big * big).Digits(), "1" + zeros + "2" + zeros + "1");
  const ExactInteger p("170141183460469231731687303715884105727");
  EXPECT_EQ(PowerModulo(ExactInteger(2), ExactInteger(127), p).Digits(), "1");
  EXPECT_EQ(PowerModulo(ExactInteger(3), p - ExactInteger(1), p).Digits(), "1");
  EXPECT_EQ(PowerModulo(ExactInteger(3), p, p).Digits(), "3");
  ExactInteger product = p * ExactInteger(1);
  const ExactInteger moved(std::move(product));
  EXPECT_EQ(moved.Digits(), "170141183460469231731687303715884105727");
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
