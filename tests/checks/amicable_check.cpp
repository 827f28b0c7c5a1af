// Amicable numbers against a table of aliquot sums: each scan button lists
// every amicable number of the range its caption names, with its partner, in
// increasing order, though its stretch is shorter than the caption says; a
// second click rebuilds its own list only.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracles/amicable.h"
#include "probe.h"

namespace {

using toolbox::testing::amicable::kStretches;
using toolbox::testing::amicable::Lines;
using toolbox::testing::amicable::Stretch;

TEST(AmicableAgainstSums, EachButtonListsTheRangeOfItsCaption) {
  toolbox::testing::Probe probe("amicable");
  for (const Stretch& scan : kStretches) {
    probe.Click(scan.button);
    EXPECT_EQ(probe.Items(scan.list), Lines(scan.first, scan.last)) << scan.button;
  }
  // Nothing is left out at the ends of the stretches or between them.
  std::vector<std::string> all;
  for (const Stretch& scan : kStretches) {
    for (const std::string& line : probe.Items(scan.list)) all.push_back(line);
  }
  EXPECT_EQ(all, Lines(1, 99999));
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(AmicableAgainstSums, AClickRebuildsItsOwnListAndNoOther) {
  toolbox::testing::Probe probe("amicable");
  for (const Stretch& scan : kStretches) probe.Click(scan.button);
  for (const Stretch& scan : kStretches) {
    probe.Click(scan.button);
    for (const Stretch& other : kStretches) {
      EXPECT_EQ(probe.Items(other.list), Lines(other.first, other.last))
          << other.list << " after " << scan.button;
    }
  }
  probe.Click("Command5");
  for (const Stretch& scan : kStretches) EXPECT_TRUE(probe.Items(scan.list).empty()) << scan.list;
}

}  // namespace
