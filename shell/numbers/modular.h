#pragma once

// Arithmetic modulo a whole number below 2^32, where every product of two
// remainders stays below 2^64.
#include <cstdint>

namespace toolbox {

// a^e mod m, by repeated squaring; m from 1 to 2^32.
std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m);

// The inverse of a modulo m, for a and m coprime and m from 1 to 2^62: the x
// in [0, m) with a*x = 1 (mod m), by the extended Euclidean algorithm. For
// m = 1 it is 0.
std::int64_t InverseModulo(std::int64_t a, std::int64_t m);

}  // namespace toolbox
