#pragma once

// The sum of the proper divisors of a whole number, from its prime factors.
// Plain arithmetic, no controls.
#include <cstdint>

namespace tools::aliquot {

// The sum of every divisor of m smaller than m: 0 for m = 1 (and for m = 0).
// m up to 2^40.
std::uint64_t ProperDivisorSum(std::uint64_t m);

}  // namespace tools::aliquot
