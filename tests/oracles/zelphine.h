#pragma once

// Primes p with 2p + 1 prime, from sieves of [A, B] and [2A + 1, 2B + 1], as
// the tool lists them. Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::zelphine {

// The lines for 1 <= a < b, in increasing p: p, fifteen blanks and 2p + 1,
// each number after its blank, the line led by one more blank.
inline std::vector<std::string> Lines(std::int64_t a, std::int64_t b) {
  const std::vector<bool> prime = Primality(a, b + 1);
  const std::vector<bool> partner = Primality(2 * a + 1, 2 * b + 2);
  std::vector<std::string> lines;
  for (std::int64_t p = a; p <= b; ++p) {
    if (prime[p - a] && partner[2 * (p - a)])
      lines.push_back(" " + Shown(p) + "               " + Shown(2 * p + 1));
  }
  return lines;
}

}  // namespace toolbox::testing::zelphine
