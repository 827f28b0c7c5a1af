// Twin primes against a sieve: for N spread over the whole accepted range,
// the list holds exactly the first twenty pairs p, p + 2 with p >= N.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracles/pairscan.h"
#include "probe.h"

namespace {

using toolbox::testing::pairscan::Twins;

void CheckAll(toolbox::testing::Probe& probe, const Twins& twins,
              const std::vector<std::int64_t>& ns) {
  for (const std::int64_t n : ns) {
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    const std::vector<std::string> lines = twins.LinesFrom(n);
    // The window must reach past the twentieth pair, or the oracle is short.
    EXPECT_EQ(lines.size(), 20u) << "window too small for N = " << n;
    ASSERT_EQ(probe.Items("List1"), lines) << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

std::vector<std::int64_t> Range(std::int64_t from, std::int64_t to, std::int64_t step) {
  std::vector<std::int64_t> ns;
  for (std::int64_t n = from; n <= to; n += step) ns.push_back(n);
  return ns;
}

TEST(PairscanAgainstSieve, EveryNFromOne) {
  toolbox::testing::Probe probe("pairscan");
  const Twins twins(0, 20000);
  CheckAll(probe, twins, Range(1, 3000, 1));
}

TEST(PairscanAgainstSieve, AroundFiftyMillion) {
  toolbox::testing::Probe probe("pairscan");
  const Twins twins(49990000, 50030000);
  CheckAll(probe, twins, Range(49990000, 50010000, 37));
}

TEST(PairscanAgainstSieve, UpToTheBound) {
  toolbox::testing::Probe probe("pairscan");
  const Twins twins(98980000, 99020000);
  auto ns = Range(98980001, 99000000, 53);
  ns.push_back(98999999);
  ns.push_back(99000000);
  CheckAll(probe, twins, ns);
}

TEST(PairscanAgainstSieve, RandomNAcrossTheRange) {
  toolbox::testing::Probe probe("pairscan");
  std::mt19937_64 random(20100327);
  std::uniform_int_distribution<std::int64_t> pick(1, 99000000);
  for (int round = 0; round < 150; ++round) {
    const std::int64_t n = pick(random);
    const Twins twins(n, n + 40000);
    CheckAll(probe, twins, {n});
  }
}

}  // namespace
