#pragma once

// Square roots modulo a prime from a table of the smallest root of every
// residue, the squares built up by adding odd numbers. Independent of the
// tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "shown.h"

namespace toolbox::testing::sqrootmod {

// For a prime p: entry a (1 <= a < p) holds the smallest x from 1 to p - 1
// with x^2 = a (mod p), or 0 when a is no square modulo p. The other root
// is p - x.
inline std::vector<std::int64_t> SmallestRoots(std::int64_t p) {
  std::vector<std::int64_t> root(p, 0);
  std::int64_t s = 0;  // x^2 mod p
  for (std::int64_t x = 1; x < p; ++x) {
    s = (s + 2 * x - 1) % p;
    if (root[s] == 0) root[s] = x;
  }
  return root;
}

struct Boxes {
  std::string verdict;      // Text3
  std::string root, other;  // Text4, Text5: X and P - X, or "NO SOLUTION"
};

// What the tool shows for A modulo the prime p, given x = SmallestRoots(p)[A].
inline Boxes Answer(std::int64_t p, std::int64_t x) {
  if (x == 0) return {"A IS A QUADRATIC NON-RESIDUE OF P", "NO SOLUTION", "NO SOLUTION"};
  return {"A IS A QUADRADIC RESIDUE OF P", Shown(x), Shown(p - x)};
}

}  // namespace toolbox::testing::sqrootmod
