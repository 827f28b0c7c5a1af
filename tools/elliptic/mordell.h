#pragma once

// The solutions of K = A^2 - B^3 in positive integers. Plain arithmetic, no
// controls.
#include <cstdint>
#include <utility>
#include <vector>

namespace tools::elliptic {

// Every (A, B) with 1 <= A <= limit, B >= 1 and A*A - B*B*B = k, in
// increasing A; k >= 1, limit up to 2^31.
std::vector<std::pair<std::int64_t, std::int64_t>> Solutions(std::int64_t k, std::int64_t limit);

}  // namespace tools::elliptic
