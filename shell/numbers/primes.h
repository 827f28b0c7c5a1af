#pragma once

// Primality by trial division with the primes up to the square root, taken
// from a table built once. The tools' own procedures try every odd number (or
// every number) as a divisor; dividing by primes only gives the same verdicts
// and the same smallest factors, with a fraction of the divisions.
#include <cstdint>
#include <span>

namespace toolbox {

// The table holds the primes below 2^20, so these are exact for n below 2^40.

// Whether n is prime; 0 and 1 are not. Beyond 2^32 by a strong probable-prime
// test whose bases make it exact for every 64-bit n.
bool IsPrime(std::uint64_t n);

// IsPrime for a whole number 0 <= n < 2^40 held as a double, as the tools
// hold their numbers.
inline bool IsPrimeValue(double n) { return IsPrime(static_cast<std::uint64_t>(n)); }

// The smallest prime that divides n (n itself when n is prime), for n >= 2.
std::uint64_t SmallestPrimeFactor(std::uint64_t n);

// The primes p with first <= p <= last, in increasing order, from the table;
// last below 2^20. The span stays valid for the life of the program.
std::span<const std::uint32_t> PrimesBetween(std::uint32_t first, std::uint32_t last);

}  // namespace toolbox
