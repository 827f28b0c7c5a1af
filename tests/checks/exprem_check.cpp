// The modular power against independent computations: the repeated
// multiplication for every small input and for products past 2^53, and
// square and multiply on exact integers for operands of every size up to the
// largest double, 300-digit ones among them. A typed number is read as a
// double, so the exact operand is that double's value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "oracles/exprem.h"
#include "probe.h"

namespace {

using toolbox::testing::ExactDigits;
using toolbox::testing::exprem::PowerRemainder;
using toolbox::testing::exprem::RepeatedProduct;

class ExpremAgainstOracle : public ::testing::Test {
 protected:
  // Types the three texts, runs, and compares Text3 with the blank and digits.
  void Check(const std::string& a, const std::string& b, const std::string& c,
             const std::string& digits) {
    probe_.Type("Text1", a);
    probe_.Type("Text2", b);
    probe_.Type("Text4", c);
    probe_.Click("Command1");
    ASSERT_EQ(probe_.Text("Text3"), " " + digits) << "A = " << a << ", B = " << b << ", C = " << c;
  }
  // Whole doubles, typed as their exact digits.
  void Check(double a, double b, double c) {
    Check(ExactDigits(a), ExactDigits(b), ExactDigits(c), PowerRemainder(a, b, c));
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"exprem"};
};

TEST_F(ExpremAgainstOracle, EverySmallInputAsTheLoopGivesIt) {
  for (std::uint64_t a = 1; a <= 24; ++a) {
    for (std::uint64_t b = 1; b <= 24; ++b) {
      for (std::uint64_t c = 1; c <= 24; ++c) {
        ASSERT_NO_FATAL_FAILURE(Check(std::to_string(a), std::to_string(b), std::to_string(c),
                                      std::to_string(RepeatedProduct(a, b, c))));
      }
    }
  }
}

// A x C between 2^53 and 2^64, where reducing on doubles goes wrong.
TEST_F(ExpremAgainstOracle, ProductsPastTwoToThe53) {
  std::mt19937_64 random(20100310);
  std::uniform_int_distribution<std::uint64_t> operand(std::uint64_t{1} << 26,
                                                       (std::uint64_t{1} << 32) - 1);
  std::uniform_int_distribution<std::uint64_t> exponent(1, 3000);
  for (int run = 0; run < 300; ++run) {
    const std::uint64_t a = operand(random), b = exponent(random), c = operand(random);
    ASSERT_NO_FATAL_FAILURE(Check(std::to_string(a), std::to_string(b), std::to_string(c),
                                  std::to_string(RepeatedProduct(a, b, c))));
  }
}

// Whole doubles of every binary size, from 1 to the largest double.
TEST_F(ExpremAgainstOracle, RandomOperandsAcrossTheWholeRange) {
  std::mt19937_64 random(310);
  std::uniform_int_distribution<int> size(0, 1024);
  const auto whole = [&] {
    const double significand = std::ldexp(double(random() >> 11), -53);  // [0, 1)
    return std::max(1.0, std::floor(std::ldexp(significand, size(random))));
  };
  for (int run = 0; run < 500; ++run) ASSERT_NO_FATAL_FAILURE(Check(whole(), whole(), whole()));
}

TEST_F(ExpremAgainstOracle, OperandsAtTheEdges) {
  const double top = DBL_MAX, exact = 9007199254740992;  // 2^53
  for (double a : {1.0, 2.0, exact - 1, exact, exact + 2, 1e15, 1e300, top}) {
    for (double b : {1.0, 2.0, 3.0, exact + 2, 1e15, top}) {
      for (double c : {1.0, 2.0, 1e15 - 1, 1e15, exact - 1, exact, 1e300, top}) {
        ASSERT_NO_FATAL_FAILURE(Check(a, b, c));
      }
    }
  }
}

// 300-digit texts that no double holds exactly: each is read as the nearest
// double, and the answer is for that double's exact value.
TEST_F(ExpremAgainstOracle, ThreeHundredDigitTexts) {
  std::mt19937_64 random(1000003);
  std::uniform_int_distribution<int> digit(0, 9);
  const auto text = [&] {
    std::string digits(1, char('1' + digit(random) % 9));
    while (digits.size() < 300) digits += char('0' + digit(random));
    return digits;
  };
  for (int run = 0; run < 60; ++run) {
    const std::string a = text(), b = text(), c = text();
    const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr),
                 z = std::strtod(c.c_str(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Check(a, b, c, PowerRemainder(x, y, z)));
  }
  // Too large for a double: read as the largest one.
  const std::string c = text();
  ASSERT_NO_FATAL_FAILURE(Check("1E999", "1E999", c,
                                PowerRemainder(DBL_MAX, DBL_MAX, std::strtod(c.c_str(), nullptr))));
}

}  // namespace
