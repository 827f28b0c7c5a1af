#pragma once

// The solutions of X^2 = A (mod P) below P. Plain arithmetic, no controls.
#include <cstdint>

namespace tools::sqrootmod {

// The smallest x from 1 to p - 1 with x * x = a (mod p), by trying x = 1,
// 2, ... in turn; 0 when a is no square modulo p. For a prime p the other
// solution is p - x. 1 <= a < p < 2^32.
std::uint64_t SmallestSquareRoot(std::uint64_t a, std::uint64_t p);

}  // namespace tools::sqrootmod
