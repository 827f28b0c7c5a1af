// The values of x^2 - x + 41 against a sieve: every x that the tool accepts,
// from 1 to 51000, gets the line and the verdict that division by the
// sieve's primes gives, and each range its count of primes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/fortyone.h"
#include "probe.h"
#include "shown.h"

namespace {

using toolbox::testing::Probe;
namespace fortyone = toolbox::testing::fortyone;

// The lines and the count of one range, worked out independently.
void CheckRange(Probe& probe, std::int64_t a, std::int64_t b) {
  probe.Type("Text1", std::to_string(a));
  probe.Type("Text2", std::to_string(b));
  probe.Click("Command1");
  const auto items = probe.Items("List1");
  const fortyone::Listing want = fortyone::ValueLines(a, b);
  ASSERT_EQ(items.size(), want.lines.size()) << "A = " << a << ", B = " << b;
  for (std::size_t i = 0; i < items.size(); ++i) {
    ASSERT_EQ(items[i], want.lines[i]) << "x = " << a + static_cast<std::int64_t>(i);
  }
  EXPECT_EQ(probe.Text("Text3"), toolbox::testing::Shown(want.primes))
      << "A = " << a << ", B = " << b;
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(FortyoneAgainstSieve, EveryAcceptedX) {
  Probe probe("fortyone");
  for (std::int64_t a = 1; a <= 50000; a += 1001) CheckRange(probe, a, a + 1000);
  CheckRange(probe, 50000, 51000);
}

TEST(FortyoneAgainstSieve, RangesOfEveryLength) {
  Probe probe("fortyone");
  std::mt19937_64 random(41);
  std::uniform_int_distribution<std::int64_t> start(1, 50000), length(1, 1000);
  for (int round = 0; round < 40; ++round) {
    const std::int64_t a = start(random);
    CheckRange(probe, a, a + length(random));
  }
  CheckRange(probe, 1, 2);
  CheckRange(probe, 49999, 50000);
}

}  // namespace
