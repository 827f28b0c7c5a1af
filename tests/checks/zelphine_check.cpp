// Primes p with 2p + 1 prime, against a sieve: for ranges A to B spread over
// the whole accepted range, the list holds exactly the primes p of [A, B]
// whose 2p + 1 is prime, 2 included, in increasing order.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/zelphine.h"
#include "probe.h"

namespace {

using toolbox::testing::zelphine::Lines;

struct Range {
  std::int64_t a, b;
};

void CheckAll(const std::vector<Range>& ranges) {
  toolbox::testing::Probe probe("zelphine");
  for (const Range& r : ranges) {
    probe.Type("Text1", std::to_string(r.a));
    probe.Type("Text2", std::to_string(r.b));
    probe.Click("Command1");
    ASSERT_EQ(probe.Items("List1"), Lines(r.a, r.b)) << "A = " << r.a << ", B = " << r.b;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

TEST(ZelphineAgainstSieve, SmallRangesOfEveryStartAndWidth) {
  std::vector<Range> ranges;
  for (std::int64_t a = 1; a <= 400; ++a) {
    for (const std::int64_t width : {1, 2, 3, 10, 97}) ranges.push_back({a, a + width});
  }
  ranges.push_back({1, 10001});
  CheckAll(ranges);
}

TEST(ZelphineAgainstSieve, WideRangesAcrossTheMiddle) {
  std::vector<Range> ranges;
  for (std::int64_t a = 1000000; a < 99999999; a += 9876543) ranges.push_back({a, a + 10000});
  CheckAll(ranges);
}

TEST(ZelphineAgainstSieve, AtTheTop) {
  CheckAll({{99990000, 100000000},
            {99999999, 100009999},
            {99999998, 100009998},
            {99999611, 99999612},
            {99999610, 99999611},
            {99999000, 99999999}});
}

TEST(ZelphineAgainstSieve, RandomRangesAcrossTheRange) {
  std::mt19937_64 random(20100414);
  std::uniform_int_distribution<std::int64_t> pickA(1, 99999999);
  std::uniform_int_distribution<std::int64_t> pickWidth(1, 10000);
  std::vector<Range> ranges;
  for (int round = 0; round < 100; ++round) {
    const std::int64_t a = pickA(random);
    ranges.push_back({a, a + pickWidth(random)});
  }
  CheckAll(ranges);
}

}  // namespace
