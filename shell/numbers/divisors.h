#pragma once

// Divisors and prime factors of a whole number, from its smallest prime
// factors (see primes.h).
#include <cstdint>
#include <vector>

namespace toolbox {

struct PrimePower {
  std::uint64_t prime;
  int exponent;
};

// The primes that divide n with their exponents, in increasing order; none
// for n = 1. n from 1 to 2^40.
std::vector<PrimePower> PrimePowers(std::uint64_t n);

// The primes that divide n, in increasing order, each as often as it divides
// n; none for n = 1. n from 1 to 2^40.
std::vector<std::uint64_t> PrimeFactors(std::uint64_t n);

// Every divisor of n, 1 and n included, in increasing order; n from 1 to 2^40.
std::vector<std::uint64_t> Divisors(std::uint64_t n);

// The sum of every divisor of m smaller than m: 0 for m = 1 (and for m = 0).
// m from 0 to 2^40.
std::uint64_t ProperDivisorSum(std::uint64_t m);

}  // namespace toolbox
