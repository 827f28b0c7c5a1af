#pragma once

// Divisors and prime factors of a whole number, from its smallest prime
// factors (see primes.h).
#include <cstdint>
#include <vector>

namespace toolbox {

// Every divisor of n, 1 and n included, in increasing order; n from 1 to 2^40.
std::vector<std::uint64_t> Divisors(std::uint64_t n);

// The distinct primes that divide n, in increasing order; none for n = 1.
std::vector<std::uint64_t> DistinctPrimeFactors(std::uint64_t n);

}  // namespace toolbox
