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

// The lines of every amicable A from first to last, as the lists show them.
std::vector<std::string> Lines(std::int64_t first, std::int64_t last) {
  std::vector<std::string> lines;
  for (const auto& [a, b] : toolbox::testing::amicable::AmicableNumbers(first, last)) {
    lines.push_back(" " + std::to_string(a) + "       " + std::to_string(b));
  }
  return lines;
}

struct Scan {
  const char* button;
  const char* list;
  std::int64_t first, last;  // the range the caption names, ends excluded
};

constexpr Scan kScans[] = {
    {"Command1", "List1", 1, 9999},
    {"Command2", "List2", 10001, 19999},
    {"Command3", "List3", 20001, 69999},
    {"Command4", "List4", 70001, 99999},
};

TEST(AmicableAgainstSums, EachButtonListsTheRangeOfItsCaption) {
  toolbox::testing::Probe probe("amicable");
  for (const Scan& scan : kScans) {
    probe.Click(scan.button);
    EXPECT_EQ(probe.Items(scan.list), Lines(scan.first, scan.last)) << scan.button;
  }
  // Nothing is left out at the ends of the stretches or between them.
  std::vector<std::string> all;
  for (const Scan& scan : kScans) {
    for (const std::string& line : probe.Items(scan.list)) all.push_back(line);
  }
  EXPECT_EQ(all, Lines(1, 99999));
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(AmicableAgainstSums, AClickRebuildsItsOwnListAndNoOther) {
  toolbox::testing::Probe probe("amicable");
  for (const Scan& scan : kScans) probe.Click(scan.button);
  for (const Scan& scan : kScans) {
    probe.Click(scan.button);
    for (const Scan& other : kScans) {
      EXPECT_EQ(probe.Items(other.list), Lines(other.first, other.last))
          << other.list << " after " << scan.button;
    }
  }
  probe.Click("Command5");
  for (const Scan& scan : kScans) EXPECT_TRUE(probe.Items(scan.list).empty()) << scan.list;
}

}  // namespace
