#pragma once

// The proper divisors of a whole number, from its prime factors. Plain
// arithmetic, no controls.
#include <cstdint>
#include <vector>

namespace tools::divisors {

// Every divisor of n smaller than n, in increasing order; none for n = 1.
// n from 1 to 2^40.
std::vector<std::uint64_t> ProperDivisors(std::uint64_t n);

}  // namespace tools::divisors
