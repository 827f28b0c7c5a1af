#pragma once

// The ways of writing a whole number as a sum of two positive squares. Plain
// arithmetic, no controls.
#include <cstdint>
#include <utility>
#include <vector>

namespace tools::twosquares {

// Every pair (X, Y) with 1 <= X <= Y and X*X + Y*Y = n, in increasing X;
// n from 1 to 2^62.
std::vector<std::pair<std::int64_t, std::int64_t>> TwoSquares(std::int64_t n);

}  // namespace tools::twosquares
