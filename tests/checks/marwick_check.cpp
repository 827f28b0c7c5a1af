// The 3n+1 sequence against 128-bit arithmetic: every line of every start
// from 1 to 5000, the starts whose terms climb past 10^15 and 2^53, the
// largest start, and seeded random starts across the whole accepted range.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/marwick.h"
#include "probe.h"

namespace {

using toolbox::testing::Probe;

void CheckStart(Probe& probe, std::uint64_t start) {
  probe.Type("Text1", std::to_string(start));
  probe.Click("Command1");
  const std::vector<std::string> lines = toolbox::testing::marwick::Lines(start);
  const std::vector<std::string> items = probe.Items("List1");
  ASSERT_EQ(items.size(), lines.size()) << "N = " << start;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_EQ(items[k], lines[k]) << "N = " << start << ", line " << k + 1;
  }
  ASSERT_TRUE(probe.TakeMessages().empty()) << "N = " << start;
}

TEST(MarwickAgainstWideIntegers, EveryStartUpTo5000) {
  Probe probe("marwick");
  for (std::uint64_t start = 1; start <= 5000; ++start) CheckStart(probe, start);
}

TEST(MarwickAgainstWideIntegers, StartsThatClimbHigh) {
  Probe probe("marwick");
  // Past 10^15, past 2^53 (up to 1414236446719942480), the longest list
  // named (987 lines), and the ends of the range.
  for (const std::uint64_t start : {80049391ull, 319804831ull, 719560871ull, 670617279ull,
                                    63728127ull, 999999999ull, 1000000000ull, 837799ull}) {
    CheckStart(probe, start);
  }
}

TEST(MarwickAgainstWideIntegers, SeededRandomStarts) {
  Probe probe("marwick");
  std::mt19937_64 random(3);
  std::uniform_int_distribution<std::uint64_t> start(1, 1000000000);
  for (int round = 0; round < 400; ++round) CheckStart(probe, start(random));
}

}  // namespace
