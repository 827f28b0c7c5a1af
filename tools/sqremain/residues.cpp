/*
 * Sorts the numbers below a prime into squares and non-squares: one pass marks each square in a
 * table, and a second reads the table in increasing order, which leaves both lists sorted and free
 * of duplicates.
 */
#include "tools/sqremain/residues.h"

namespace tools::sqremain {

Residues ResiduesOf(std::uint32_t p) {
  std::vector<bool> square(p, false);
  // x and p - x have the same square modulo p, so half the range is enough: for p = 7, x = 1, 2, 3
  // mark 1, 4 and 2, leaving 3, 5 and 6 as non-residues. With p < 2^16, x stays at or below 2^15
  // and x * x fits in 32 bits.
  for (std::uint32_t x = 1; x <= p / 2; ++x) square[x * x % p] = true;
  Residues result;
  for (std::uint32_t n = 1; n < p; ++n)
    (square[n] ? result.residues : result.nonResidues).push_back(n);
  return result;
}

}  // namespace tools::sqremain
