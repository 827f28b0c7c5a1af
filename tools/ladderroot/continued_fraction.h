#pragma once

// The continued fraction of the square root of a whole number over one
// period. Plain arithmetic, no controls.
#include <cstdint>
#include <vector>

namespace tools::ladderroot {

// Whether some i from 2 to the root of s has i * i dividing s (s >= 1); a
// perfect square s >= 4 has, by i = its root.
bool HasSquareFactor(std::int64_t s);

// The partial quotients a0, a1, ... of the square root of s, up to and
// including the first one after a0 that equals 2 a0, which ends the period;
// s from 2 to 2^40, not a perfect square.
std::vector<std::int64_t> RootQuotients(std::int64_t s);

}  // namespace tools::ladderroot
