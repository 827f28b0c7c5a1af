#pragma once

// The quadratic residues of a prime from the squares of every x from 1 to
// p - 1, built up by adding odd numbers ((x + 1)^2 = x^2 + 2x + 1).
// Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <vector>

#include "shown.h"

namespace toolbox::testing::sqremain {

struct Lists {
  std::vector<std::int64_t> residues;     // increasing, each once
  std::vector<std::int64_t> nonResidues;  // 1 to p - 1 without the residues, increasing
};

// For a prime p: which of 1 .. p - 1 are squares modulo p, and which not.
inline Lists ResidueLists(std::int64_t p) {
  std::vector<bool> square(p, false);
  std::int64_t s = 0;  // x^2 mod p
  for (std::int64_t x = 1; x < p; ++x) {
    s = (s + 2 * x - 1) % p;
    square[s] = true;
  }
  Lists lists;
  for (std::int64_t n = 1; n < p; ++n)
    (square[n] ? lists.residues : lists.nonResidues).push_back(n);
  return lists;
}

struct Added {
  std::vector<std::string> residues;     // appended to List2: the digits alone
  std::vector<std::string> nonResidues;  // appended to List3: each after its blank
  std::string least;                     // Text2: the least non-residue, "" for p = 2
};

// What one RUN for the prime p adds to the lists, and the box it fills.
inline Added RunLines(std::int64_t p) {
  const Lists lists = ResidueLists(p);
  Added added;
  for (const std::int64_t r : lists.residues) added.residues.push_back(std::to_string(r));
  for (const std::int64_t n : lists.nonResidues) added.nonResidues.push_back(Shown(n));
  if (!added.nonResidues.empty()) added.least = added.nonResidues.front();
  return added;
}

}  // namespace toolbox::testing::sqremain
