// The fractions converging to the square root of 2 against the powers of
// 1 + sqrt 2 in exact integers: every printed line, with its columns, and
// the quotient rounded exactly to 15 significant digits; and the whole
// table fits on the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "oracles/rootratio.h"
#include "probe.h"

namespace {

namespace oracle = toolbox::testing::rootratio;

TEST(RootratioAgainstPowers, EveryLineIsTheExactFraction) {
  const std::vector<std::string> expected = oracle::Table();
  toolbox::testing::Probe probe("rootratio");
  probe.Click("Command1");
  EXPECT_EQ(probe.Printed(), expected);
  probe.Click("Command1");
  EXPECT_EQ(probe.Printed(), expected);
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(RootratioAgainstPowers, OracleKnownValues) {
  EXPECT_EQ(oracle::Fraction(1), std::make_pair(std::int64_t{1}, std::int64_t{1}));
  EXPECT_EQ(oracle::Fraction(30),
            std::make_pair(std::int64_t{152139002499}, std::int64_t{107578520350}));
  EXPECT_EQ(oracle::QuotientText(3, 2), "1.5");
  EXPECT_EQ(oracle::QuotientText(17, 12), "1.41666666666667");
  EXPECT_EQ(oracle::QuotientText(1, 1), "1");
}

// 41 lines at the platform's line height end within the form's inner area.
TEST(RootratioAgainstPowers, TheTableFitsOnTheForm) {
  toolbox::FormHost host(*toolbox::FindTool("rootratio"), {});
  host.Click("Command1");
  toolbox::Form& form = host.TheForm();
  EXPECT_EQ(form.PrintedLines().size(), 41u);
  EXPECT_EQ(form.CurrentY(), 41 * form.TextHeight("A"));
  EXPECT_LE(form.CurrentY(), form.ScaleHeight());
}

}  // namespace
