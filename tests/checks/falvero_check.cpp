// The 73 terms against fast doubling: every line of a click, index, gap and
// term, and a second click that appends the same block again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oracles/falvero.h"
#include "probe.h"

namespace {

using toolbox::testing::Probe;
using toolbox::testing::falvero::Line;
using toolbox::testing::falvero::Term;

TEST(FalveroAgainstFastDoubling, EveryTermOfEveryClick) {
  Probe probe("falvero");
  probe.Click("Command1");
  probe.Click("Command1");
  const std::vector<std::string> items = probe.Items("List1");
  ASSERT_EQ(items.size(), 146u);
  for (int n = 1; n <= 73; ++n) {
    EXPECT_EQ(items[n - 1], Line(n)) << "first click, line " << n;
    EXPECT_EQ(items[72 + n], Line(n)) << "second click, line " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

// The oracle itself, on values known by other means: the first terms, the
// first beyond 32 bits, the last of the list and the first it leaves out.
TEST(FalveroAgainstFastDoubling, OracleKnownTerms) {
  const std::vector<std::pair<int, std::uint64_t>> known = {{1, 1},
                                                            {2, 1},
                                                            {3, 2},
                                                            {10, 55},
                                                            {46, 1836311903},
                                                            {47, 2971215073},
                                                            {73, 806515533049393},
                                                            {74, 1304969544928657},
                                                            {93, 12200160415121876738u}};
  for (const auto& [n, term] : known) EXPECT_EQ(Term(n), term) << "term " << n;
}

}  // namespace
