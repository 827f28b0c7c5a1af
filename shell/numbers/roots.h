#pragma once

// Whole square roots of whole numbers.
#include <cstdint>

namespace toolbox {

// The largest r with r * r <= n, for every n below 2^64.
std::uint64_t IntegerRoot(std::uint64_t n);

}  // namespace toolbox
