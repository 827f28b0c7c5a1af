#pragma once

// Arithmetic modulo a whole number below 2^32, where every product of two
// remainders stays below 2^64.
#include <cstdint>

namespace toolbox {

// a^e mod m, by repeated squaring; m from 1 to 2^32.
std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m);

}  // namespace toolbox
