#pragma once

// The primes of a range from a sieve, as the tool lists them. Independent of
// the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::sweeper {

// The list for 0 <= l < u: every prime from l to u after two blanks, in
// increasing order. Text3 shows how many there are, without a blank.
inline std::vector<std::string> Lines(std::int64_t l, std::int64_t u) {
  std::vector<std::string> lines;
  for (const std::int64_t p : Primes(l, u + 1)) lines.push_back(" " + Shown(p));
  return lines;
}

}  // namespace toolbox::testing::sweeper
