#pragma once

// Independent answers for the binomial triangle: row n by the multiplicative
// formula C(n, k) = C(n, k - 1) (n - k + 1) / k, never through factorials.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolbox::testing::binomrow {

// C(n, 0) to C(n, n), for 0 <= n <= 60 (every product stays below 2^64).
inline std::vector<std::uint64_t> Row(int n) {
  if (n < 0 || n > 60) throw std::out_of_range("row outside 0 to 60");
  std::vector<std::uint64_t> row{1};
  for (int k = 1; k <= n; ++k) {
    row.push_back(row.back() * static_cast<std::uint64_t>(n - k + 1) /
                  static_cast<std::uint64_t>(k));
  }
  return row;
}

// The box's one line for row n: two blanks before every coefficient.
inline std::string RowText(int n) {
  std::string text;
  for (const std::uint64_t c : Row(n)) text += "  " + std::to_string(c);
  return text;
}

}  // namespace toolbox::testing::binomrow
