#pragma once

// The quadratic residues of a prime and the numbers that are not. Plain
// arithmetic, no controls.
#include <cstdint>
#include <vector>

namespace tools::sqremain {

struct Residues {
  std::vector<std::uint32_t> residues;     // the values of x^2 mod p, increasing
  std::vector<std::uint32_t> nonResidues;  // the other numbers from 1 to p - 1, increasing
};

// For a prime p (2 <= p < 2^16): the squares of 1 to p - 1 modulo p, each
// once, and the numbers from 1 to p - 1 that are none of them. For an odd p
// the squares of 1 to (p - 1)/2 already give every residue, (p - 1)/2 of
// them; for p = 2 the one residue is 1 = 1^2 and there is no non-residue.
Residues ResiduesOf(std::uint32_t p);

}  // namespace tools::sqremain
