// The prime list panel in each of its uses, through the real forms, against
// the sieve: a click fills the list with the odd primes of its range, each
// after its prefix and a blank; a second click rebuilds the same items; the
// tool's CLEAR empties the list; the other panel of the same form is left
// as it was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "oracles/prime_list.h"
#include "probe.h"

namespace {

using toolbox::testing::PrimeListItems;

struct PanelUse {
  const char* name;  // the row's name
  const char* tool;
  const char* button;  // the panel's button
  const char* list;    // and its list
  std::int64_t first, last;
  const char* prefix;
  std::size_t count;       // items after a click
  const char* clear;       // the tool's CLEAR button
  const char* other = "";  // the form's other panel, if it has one
  const char* otherList = "";
};

// Shown in the test's name as its row's name, not as bytes.
void PrintTo(const PanelUse& use, std::ostream* out) { *out << use.name; }

class PrimeListPanel : public ::testing::TestWithParam<PanelUse> {};

TEST_P(PrimeListPanel, FillsItsRangeRebuildsAndClears) {
  const PanelUse& use = GetParam();
  if (toolbox::FindTool(use.tool) == nullptr) GTEST_SKIP() << use.tool << " is not built";
  const std::vector<std::string> expected = PrimeListItems(use.first, use.last, use.prefix);
  ASSERT_EQ(expected.size(), use.count);
  toolbox::testing::Probe probe(use.tool);
  const bool twoPanels = *use.other != '\0';
  const auto otherItems = [&] {
    return twoPanels ? probe.Items(use.otherList) : std::vector<std::string>{};
  };

  probe.Click(use.button);
  EXPECT_EQ(probe.Items(use.list), expected);
  EXPECT_TRUE(otherItems().empty());
  // A second click rebuilds the list; the other panel keeps its items.
  if (twoPanels) {
    probe.Click(use.other);
    EXPECT_FALSE(otherItems().empty());
  }
  const std::vector<std::string> other = otherItems();
  probe.Click(use.button);
  EXPECT_EQ(probe.Items(use.list), expected);
  EXPECT_EQ(otherItems(), other);

  probe.Click(use.clear);
  EXPECT_TRUE(probe.Items(use.list).empty());
  EXPECT_TRUE(otherItems().empty());
  probe.Click(use.button);
  EXPECT_EQ(probe.Items(use.list), expected);
  EXPECT_TRUE(probe.TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Uses, PrimeListPanel,
    ::testing::Values(
        PanelUse{"order", "order", "Command4", "List1", 3, 99999, " ", 9591, "Command2"},
        PanelUse{"sqremain", "sqremain", "Command1", "List1", 3, 9999, "   ", 1228, "Command3"},
        PanelUse{"least", "least", "Command1", "List1", 3, 49999, "    ", 5132, "Command4"},
        PanelUse{"sqrootmod_first", "sqrootmod", "Command1", "List1", 3, 9999, "  ", 1228,
                 "Command4", "Command5", "List2"},
        PanelUse{"sqrootmod_second", "sqrootmod", "Command5", "List2", 10001, 99999, "  ", 8363,
                 "Command4", "Command1", "List1"}),
    [](const ::testing::TestParamInfo<PanelUse>& row) { return std::string(row.param.name); });

// The two panels of sqrootmod follow one another: List1 ends at 9973 and
// List2 begins at 10007, and together they hold every odd prime below
// 100000 exactly once.
TEST(PrimeListPanels, TheTwoOfSqrootmodCoverEveryOddPrimeBelowOneHundredThousand) {
  if (toolbox::FindTool("sqrootmod") == nullptr) GTEST_SKIP() << "sqrootmod is not built";
  toolbox::testing::Probe probe("sqrootmod");
  probe.Click("Command1");
  probe.Click("Command5");
  std::vector<std::string> both = probe.Items("List1");
  EXPECT_EQ(both.back(), "   9973");
  const std::vector<std::string> second = probe.Items("List2");
  EXPECT_EQ(second.front(), "   10007");
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(both, PrimeListItems(3, 99999, "  "));
  EXPECT_EQ(both.size(), 9591u);
  EXPECT_TRUE(probe.TakeMessages().empty());
}

}  // namespace
