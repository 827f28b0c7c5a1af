#pragma once

// The order of A modulo a prime P, found among the divisors of P - 1. Plain
// arithmetic, no controls.
#include <cstdint>

namespace tools::order {

// The smallest divisor d >= 2 of p - 1 with a^d = 1 (mod p): the order of a
// modulo the prime p, for 2 <= a < p < 2^32. Trying the divisors in
// increasing order gives the order itself, as every order divides p - 1.
std::uint64_t OrderModulo(std::uint64_t a, std::uint64_t p);

}  // namespace tools::order
