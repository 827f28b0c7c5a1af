#pragma once

// The primality test's verdict from the smallest factor that a sieve gives.
// Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>

#include "shown.h"

namespace toolbox::testing::test {

// The verdict for n >= 2 whose smallest prime factor is `factor`.
inline std::string Verdict(std::int64_t n, std::int64_t factor) {
  if (factor == n) return "PRIME NUMBER";
  if (factor == 2) return "NOT A PRIME NUMBER : DIVISIBLE BY 2";
  return "NOT A PRIME NUMBER: DIVISIBLE BY" + Shown(factor);
}

}  // namespace toolbox::testing::test
