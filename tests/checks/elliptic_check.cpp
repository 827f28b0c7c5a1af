// K = A^2 - B^3 against a search over B: the list holds exactly the
// solutions in positive A <= L and B >= 1, in increasing A, or the line that
// none was found up to L, and always closes with " " and " DONE !".
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/elliptic.h"
#include "probe.h"

namespace {

class EllipticAgainstSearchOverB : public ::testing::Test {
 protected:
  void Check(std::int64_t k, std::int64_t l) {
    probe_.Type("Text1", std::to_string(k));
    probe_.Type("Text2", std::to_string(l));
    probe_.Click("Command1");
    ASSERT_EQ(probe_.Items("List1"), toolbox::testing::elliptic::Lines(k, l))
        << "K = " << k << ", L = " << l;
  }
  void TearDown() override { EXPECT_TRUE(probe_.TakeMessages().empty()); }

  toolbox::testing::Probe probe_{"elliptic"};
};

TEST_F(EllipticAgainstSearchOverB, EverySmallK) {
  for (std::int64_t k = 1; k <= 400; ++k) ASSERT_NO_FATAL_FAILURE(Check(k, 20000));
  for (std::int64_t l = 1; l <= 60; ++l) ASSERT_NO_FATAL_FAILURE(Check(17, l));
}

TEST_F(EllipticAgainstSearchOverB, TheFullLimit) {
  // Known large solutions lie far out: 17 has A = 378661, 1025 has several.
  for (std::int64_t k : {1, 8, 17, 100, 225, 1025, 4097, 27000, 64000, 99999, 100000})
    ASSERT_NO_FATAL_FAILURE(Check(k, 1000000));
}

TEST_F(EllipticAgainstSearchOverB, RandomKAndLimit) {
  std::mt19937_64 random(20100421);
  std::uniform_int_distribution<std::int64_t> pickK(1, 100000), pickL(1, 1000000);
  for (int run = 0; run < 150; ++run) ASSERT_NO_FATAL_FAILURE(Check(pickK(random), pickL(random)));
}

}  // namespace
