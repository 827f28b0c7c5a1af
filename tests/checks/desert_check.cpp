// Prime deserts against a sieve: for ranges across the whole accepted span,
// the sentence names the first widest distance between a prime and the one
// before it, measured from A (raised to odd) or from the prime 2 when A is 1
// or 2, or says that the range holds one prime or none.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "oracles/desert.h"
#include "probe.h"

namespace {

using toolbox::testing::desert::Sentence;

class DesertAgainstSieve : public ::testing::Test {
 protected:
  void Check(std::int64_t a, std::int64_t b) {
    probe_.Type("Text1", std::to_string(a));
    probe_.Type("Text2", std::to_string(b));
    probe_.Click("Command1");
    ASSERT_EQ(probe_.Text("Text3"), Sentence(a, b)) << "A = " << a << ", B = " << b;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"desert"};
};

TEST_F(DesertAgainstSieve, EverySmallRange) {
  for (std::int64_t a = 1; a < 80; ++a) {
    for (std::int64_t b = a + 1; b <= 80; ++b) ASSERT_NO_FATAL_FAILURE(Check(a, b));
  }
}

TEST_F(DesertAgainstSieve, RangesAtTheBounds) {
  for (std::int64_t b : {100001, 99999, 50000}) ASSERT_NO_FATAL_FAILURE(Check(1, b));
  for (std::int64_t a : {9900000, 9950000, 9999990, 9999999}) {
    ASSERT_NO_FATAL_FAILURE(Check(a, 10000000));
  }
  // Inside and around the widest prime gap below the bound.
  for (std::int64_t a : {9942940, 9942941, 9942942, 9943000}) {
    for (std::int64_t b : {9943056, 9943057, 9943060}) ASSERT_NO_FATAL_FAILURE(Check(a, b));
  }
}

TEST_F(DesertAgainstSieve, RandomRangesAcrossTheSpan) {
  std::mt19937_64 random(20100412);
  std::uniform_int_distribution<std::int64_t> start(1, 9999999);
  std::uniform_int_distribution<int> scale(0, 5);
  for (int run = 0; run < 300; ++run) {
    const std::int64_t a = start(random);
    std::int64_t width = std::uniform_int_distribution<std::int64_t>(1, 10)(random);
    for (int s = scale(random); s > 0; --s) width *= 10;
    width = std::min<std::int64_t>({width, 100000, 10000000 - a});
    ASSERT_NO_FATAL_FAILURE(Check(a, a + width));
  }
}

}  // namespace
