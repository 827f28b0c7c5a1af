// The continued fraction of the square root of S against the Euclidean
// algorithm on decimal bounds of the root (GMP): every S up to 12000, the
// last thousand below the bound, seeded random S across the range, and the
// longest periods. A number with a square factor gets its message instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/ladderroot.h"
#include "probe.h"

namespace {

namespace oracle = toolbox::testing::ladderroot;

void Check(toolbox::testing::Probe& probe, std::int64_t s) {
  probe.Type("Text1", std::to_string(s));
  probe.Click("Command1");
  const std::vector<std::string> messages = probe.TakeMessages();
  if (!oracle::IsSquarefree(s)) {
    ASSERT_EQ(messages, std::vector<std::string>{"S MUST BE SQUAREFREE"}) << "S = " << s;
    ASSERT_EQ(probe.Text("Text1"), "") << "S = " << s;
    ASSERT_TRUE(probe.Items("List1").empty()) << "S = " << s;
    return;
  }
  ASSERT_TRUE(messages.empty()) << "S = " << s << ": " << messages.front();
  ASSERT_EQ(probe.Items("List1"), oracle::Lines(s)) << "S = " << s;
}

TEST(LadderrootAgainstEuclid, EveryS_UpTo12000) {
  toolbox::testing::Probe probe("ladderroot");
  for (std::int64_t s = 2; s <= 12000; ++s) Check(probe, s);
}

TEST(LadderrootAgainstEuclid, TheLastThousandBelowTheBound) {
  toolbox::testing::Probe probe("ladderroot");
  for (std::int64_t s = 999000; s <= 1000000; ++s) Check(probe, s);
}

TEST(LadderrootAgainstEuclid, SeededRandomS) {
  toolbox::testing::Probe probe("ladderroot");
  std::mt19937_64 random(20100412);
  std::uniform_int_distribution<std::int64_t> pick(12001, 998999);
  for (int i = 0; i < 1500; ++i) Check(probe, pick(random));
}

// The six longest periods below the bound (2665 to 2519 quotients), and squares plus or minus one
// and two, whose periods are the shortest for their size.
TEST(LadderrootAgainstEuclid, LongAndShortPeriods) {
  toolbox::testing::Probe probe("ladderroot");
  for (const std::int64_t s : {969406, 978091, 989011, 966211, 909451, 992566}) Check(probe, s);
  for (std::int64_t a = 990; a <= 999; ++a) {
    for (const std::int64_t d : {-2, -1, 1, 2}) Check(probe, a * a + d);
  }
}

}  // namespace
