#pragma once

// The least quadratic non-residue and the least primitive root of an odd
// prime. Plain arithmetic, no controls.
#include <cstdint>

namespace tools::least {

// The smallest n >= 2 that is no square modulo the odd prime p (p < 2^32).
std::uint64_t LeastNonResidue(std::uint64_t p);

// The smallest g >= 1 with g^d != 1 (mod p) for every proper divisor d of
// p - 1, that is whose powers give every nonzero remainder modulo the odd
// prime p (p < 2^32).
std::uint64_t LeastPrimitiveRoot(std::uint64_t p);

}  // namespace tools::least
