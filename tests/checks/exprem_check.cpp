// The modular power against independent computations: the repeated
// multiplication for every small input and for products past 2^53, and
// square and multiply on exact integers for operands of every size, 300- and
// 1000-digit ones among them. A typed number is read as the exact number it
// begins with (digits, point, exponent), never rounded to a double; the
// oracle reads it on GMP rationals, and gives the message of the first rule
// that fails.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/exprem.h"
#include "oracles/typed_number.h"
#include "probe.h"

namespace {

using toolbox::testing::ExactDigits;
using toolbox::testing::RandomDigits;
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

// 300- and 1000-digit texts that no double holds: each is taken as typed.
TEST_F(ExpremAgainstOracle, ThreeHundredAndThousandDigitTexts) {
  std::mt19937_64 random(1000003);
  for (const std::size_t size : {300, 1000}) {
    for (int run = 0; run < 20; ++run) {
      const std::string a = RandomDigits(random, size), b = RandomDigits(random, size),
                        c = RandomDigits(random, size);
      ASSERT_NO_FATAL_FAILURE(Check(a, b, c, PowerRemainder(a, b, c)));
    }
  }
}

// The examples that a double got wrong: each is the exact number typed.
TEST_F(ExpremAgainstOracle, NumbersPastTwoToThe53AsTyped) {
  ASSERT_NO_FATAL_FAILURE(Check("12345678901234567", "1", "100", "67"));
  ASSERT_NO_FATAL_FAILURE(Check("1" + std::string(30, '0'), "1", "7", "1"));
  ASSERT_NO_FATAL_FAILURE(Check("1" + std::string(309, '0') + "1", "1", "1E309", "1"));
  ASSERT_NO_FATAL_FAILURE(Check("9007199254740993", "2", "9007199254740992",
                                PowerRemainder("9007199254740993", "2", "9007199254740992")));
  ASSERT_NO_FATAL_FAILURE(
      Check("1E999", "1E999", "7",
            PowerRemainder("1" + std::string(999, '0'), "1" + std::string(999, '0'), "7")));
}

// Typed texts of every form, in every box, against the oracle's reading and
// rules: messages in their order, the bound of 1000 digits, and no box
// changed by a refusal.
class ExpremTypedTexts : public ::testing::Test {
 protected:
  toolbox::testing::Probe probe_{"exprem"};
};

TEST_F(ExpremTypedTexts, EveryFormOfNumberInEveryBox) {
  std::vector<std::string> texts = toolbox::testing::TypedForms();
  texts.insert(
      texts.end(),
      {"1E-0", "3E-", "0.5E1", "12345678901234567.0", "1.0000000000000000000001",
       "100000000000000000000E-20", "1" + std::string(30, '0'), "0000000000000000000000013",
       "1" + std::string(1200, '0') + "E-300", "9" + std::string(998, '0') + ".00000", "-1E999",
       "4E-324", "99999999999999999999"});
  std::mt19937_64 random(20100310);
  std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
  std::string shown = probe_.Text("Text3");
  for (int run = 0; run < 1500; ++run) {
    const std::string& a = texts[pick(random)];
    const std::string& b = texts[pick(random)];
    const std::string& c = texts[pick(random)];
    probe_.Type("Text1", a);
    probe_.Type("Text2", b);
    probe_.Type("Text4", c);
    probe_.Click("Command1");
    const auto outcome = toolbox::testing::exprem::TypedRun(a, b, c);
    if (outcome.message.empty()) shown = outcome.text3;
    const std::vector<std::string> messages = probe_.TakeMessages();
    ASSERT_EQ(messages, outcome.message.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{outcome.message})
        << "A = " << a << ", B = " << b << ", C = " << c;
    ASSERT_EQ(probe_.Text("Text3"), shown) << "A = " << a << ", B = " << b << ", C = " << c;
    ASSERT_EQ(probe_.Text("Text1"), a);
    ASSERT_EQ(probe_.Text("Text2"), b);
    ASSERT_EQ(probe_.Text("Text4"), c);
  }
}

}  // namespace
