// Euclid's triple against schoolbook decimal arithmetic: the one line holds
// A = M^2 + N^2, B = M^2 - N^2, C = 2MN in plain digits, for small M and N,
// around 2^53, at random below it and for whole doubles of every size, and
// every line read back is a Pythagorean triple; typed texts of every form,
// 300- and 1000-digit ones among them, are read as the exact numbers they
// begin with, against the oracle's reading and rules.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTextLayout>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "oracles/exact_digits.h"
#include "oracles/hypoten.h"
#include "oracles/typed_number.h"
#include "probe.h"

namespace {

using toolbox::testing::ExactDigits;
using toolbox::testing::RandomDigits;
using toolbox::testing::hypoten::EuclidTriple;
using toolbox::testing::hypoten::IsPythagorean;
using toolbox::testing::hypoten::Line;
using toolbox::testing::hypoten::Triple;

class HypotenAgainstDecimalArithmetic : public ::testing::Test {
 protected:
  void Check(std::uint64_t m, std::uint64_t n) {
    const std::string mText = std::to_string(m), nText = std::to_string(n);
    probe_.Type("Text1", mText);
    probe_.Type("Text2", nText);
    probe_.Click("Command1");
    const Triple t = EuclidTriple(mText, nText);
    ASSERT_TRUE(IsPythagorean(t)) << "M = " << m << ", N = " << n;
    ASSERT_EQ(probe_.Items("List1"), std::vector<std::string>{Line(t)})
        << "M = " << m << ", N = " << n;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"hypoten"};
};

TEST_F(HypotenAgainstDecimalArithmetic, EverySmallPair) {
  for (std::uint64_t m = 2; m <= 60; ++m) {
    for (std::uint64_t n = 1; n < m; ++n) ASSERT_NO_FATAL_FAILURE(Check(m, n));
  }
}

TEST_F(HypotenAgainstDecimalArithmetic, PairsWhereDoublesStopBeingExact) {
  const std::uint64_t top = 9007199254740991;  // 2^53 - 1
  const std::uint64_t pairs[][2] = {{67108863, 67108862},
                                    {67108864, 67108863},
                                    {94906265, 1},
                                    {94906266, 1},
                                    {100000000, 99999999},
                                    {4294967296, 4294967295},
                                    {top, 1},
                                    {top, top - 1},
                                    {top, 4503599627370496},
                                    {top - 1, top - 2},
                                    {9007199254740990, 3}};
  for (const auto& [m, n] : pairs) ASSERT_NO_FATAL_FAILURE(Check(m, n));
}

TEST_F(HypotenAgainstDecimalArithmetic, RandomPairsAcrossTheRange) {
  std::mt19937_64 random(20100329);
  for (int run = 0; run < 600; ++run) {
    const int bits = std::uniform_int_distribution<int>(2, 53)(random);
    const std::uint64_t m =
        std::uniform_int_distribution<std::uint64_t>(2, (std::uint64_t{1} << bits) - 1)(random);
    const std::uint64_t n = std::uniform_int_distribution<std::uint64_t>(1, m - 1)(random);
    ASSERT_NO_FATAL_FAILURE(Check(m, n));
  }
}

// M has no upper bound: whole doubles of every size up to the largest, typed
// as their exact digits, give the exact triple of the values read.
TEST_F(HypotenAgainstDecimalArithmetic, WholeDoublesOfEverySize) {
  std::mt19937_64 random(20100330);
  for (int run = 0; run < 150; ++run) {
    const int exponent = std::uniform_int_distribution<int>(54, 1024)(random);
    const double m = std::ldexp(static_cast<double>(std::uniform_int_distribution<std::uint64_t>(
                                    std::uint64_t{1} << 52, (std::uint64_t{1} << 53) - 1)(random)),
                                exponent - 53);
    const double n = std::floor(m * std::uniform_real_distribution<double>(0.0, 1.0)(random));
    if (n < 1 || n >= m) continue;
    const std::string mText = ExactDigits(m), nText = ExactDigits(n);
    probe_.Type("Text1", mText);
    probe_.Type("Text2", nText);
    probe_.Click("Command1");
    const Triple t = EuclidTriple(mText, nText);
    ASSERT_TRUE(IsPythagorean(t)) << "M = " << mText;
    ASSERT_EQ(probe_.Items("List1"), std::vector<std::string>{Line(t)})
        << "M = " << mText << ", N = " << nText;
  }
}

// An M of up to 1000 digits is taken as typed; 10^154, which no double holds,
// gives the digits of 10^308 + 1 and not those of the nearest double.
TEST_F(HypotenAgainstDecimalArithmetic, ThreeHundredAndThousandDigitTexts) {
  std::mt19937_64 random(20100331);
  for (const std::size_t size : {300, 1000}) {
    for (int run = 0; run < 20; ++run) {
      const std::string m = RandomDigits(random, size),
                        n = RandomDigits(random, size - 1 - run % 3 * 100);
      probe_.Type("Text1", m);
      probe_.Type("Text2", n);
      probe_.Click("Command1");
      const Triple t = EuclidTriple(m, n);
      ASSERT_TRUE(IsPythagorean(t)) << "M = " << m;
      ASSERT_EQ(probe_.Items("List1"), std::vector<std::string>{Line(t)}) << "M = " << m;
    }
  }
  probe_.Type("Text1", "1E154");
  probe_.Type("Text2", "1");
  probe_.Click("Command1");
  EXPECT_EQ(probe_.Items("List1"),
            std::vector<std::string>{"    1" + std::string(307, '0') +
                                     "1^2   =    " + std::string(308, '9') + "^2   + 2" +
                                     std::string(154, '0') + "^2"});
}

TEST(HypotenTypedTexts, EveryFormOfNumberInBothBoxes) {
  toolbox::testing::Probe probe("hypoten");
  std::vector<std::string> texts = toolbox::testing::TypedForms();
  texts.insert(texts.end(), {"4.99999999999999999999", "5", "12345678901234567",
                             "12345678901234568", "1E154", "9007199254740992"});
  std::mt19937_64 random(20100329);
  std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
  for (int run = 0; run < 1500; ++run) {
    const std::string& m = texts[pick(random)];
    const std::string& n = texts[pick(random)];
    probe.Type("Text1", m);
    probe.Type("Text2", n);
    probe.Click("Command1");
    const auto outcome = toolbox::testing::hypoten::TypedRun(m, n);
    const std::vector<std::string> messages = probe.TakeMessages();
    ASSERT_EQ(messages, outcome.message.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{outcome.message})
        << "M = " << m << ", N = " << n;
    ASSERT_EQ(probe.Items("List1"), outcome.items) << "M = " << m << ", N = " << n;
    // A refusal empties both boxes.
    ASSERT_EQ(probe.Text("Text1"), outcome.message.empty() ? m : "");
    ASSERT_EQ(probe.Text("Text2"), outcome.message.empty() ? n : "");
  }
}

// The explanation's runs of blanks end its lines: laid out as the label lays
// it out, in its font and its width, each formula and the closing words start
// a line of their own, and every line fits in the label's height.
TEST(HypotenExplanation, EachFormulaOnALineOfItsOwn) {
  toolbox::FormHost host(*toolbox::FindTool("hypoten"), {});
  const auto* label =
      static_cast<const QLabel*>(host.TheForm().Get<toolbox::Label>("Label2").Widget());
  ASSERT_TRUE(label->wordWrap());
  QTextLayout layout(label->text(), label->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  std::vector<std::string> lines;
  double height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label->width());
    lines.push_back(layout.text().mid(line.textStart(), line.textLength()).trimmed().toStdString());
    height += line.height();
  }
  layout.endLayout();
  ASSERT_GE(lines.size(), 5u);
  const std::vector<std::string> last(lines.end() - 4, lines.end());
  EXPECT_EQ(last, (std::vector<std::string>{"A  =  M²  +  N²", "B  =  M²  -  N²", "C  = 2*M*N",
                                            "form a Pythagorean triple."}));
  EXPECT_TRUE(lines[lines.size() - 5].ends_with("the integers:")) << lines[lines.size() - 5];
  EXPECT_LE(height, label->height());
}

}  // namespace
