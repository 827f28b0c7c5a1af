/*
 * Solves the congruence by plain search, squaring each candidate in turn and stopping at the first
 * match.
 */
#include "tools/sqrootmod/congruence.h"

namespace tools::sqrootmod {

std::uint64_t SmallestSquareRoot(std::uint64_t a, std::uint64_t p) {
  for (std::uint64_t x = 1; x <= p - 1; ++x) {
    // For a = 2 and p = 7 the remainders run 1, 4, 2, so x = 3 is returned and the caller derives
    // the other root, 7 - 3 = 4. Since x < p < 2^32, x * x cannot overflow 64 bits. The comparison
    // relies on a being already reduced below p.
    if (x * x % p == a) return x;
  }
  // The search starts at 1, so 0 is never a root and can stand for "no solution", which RunClick
  // tests for. Reaching this point has cost p - 1 trials.
  return 0;
}

}  // namespace tools::sqrootmod
