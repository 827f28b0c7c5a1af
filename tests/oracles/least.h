#pragma once

// The least quadratic non-residue from a table of every square modulo p, and
// the least primitive root as the first g whose powers, walked one by one,
// take p - 1 steps to come back to 1. Independent of the tools' own
// arithmetic.
#include <cstdint>
#include <vector>

#include "oracles/order.h"

namespace toolbox::testing::least {

// The smallest n >= 2 that is no x^2 mod p, for an odd prime p.
inline std::int64_t LeastNonResidue(std::int64_t p) {
  std::vector<bool> square(p, false);
  for (std::int64_t x = 1; x < p; ++x) square[x * x % p] = true;
  std::int64_t n = 2;
  while (square[n]) ++n;
  return n;
}

// The smallest g >= 1 of order p - 1 modulo the odd prime p.
inline std::int64_t LeastPrimitiveRoot(std::int64_t p) {
  std::int64_t g = 1;
  while (order::Order(g, p) != p - 1) ++g;
  return g;
}

}  // namespace toolbox::testing::least
