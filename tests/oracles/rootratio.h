#pragma once

// Independent answers for the checks of rootratio: the fractions a/b from
// the powers (1 + sqrt 2)^k = a + b sqrt 2, found by squaring in the ring of
// numbers x + y sqrt 2 with 128-bit integers, each checked against
// a^2 - 2 b^2 = (-1)^k; and a quotient a/b rounded exactly to 15
// significant digits.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shown.h"

namespace toolbox::testing::rootratio {

__extension__ using Wide = __int128;

// a + b sqrt 2 = (1 + sqrt 2)^k, k >= 1.
inline std::pair<std::int64_t, std::int64_t> Fraction(int k) {
  Wide x = 1, y = 0;          // the result so far
  Wide baseX = 1, baseY = 1;  // (1 + sqrt 2)^(2^i)
  for (int e = k; e > 0; e /= 2) {
    if (e % 2 == 1) {
      const Wide nx = x * baseX + 2 * y * baseY, ny = x * baseY + y * baseX;
      x = nx, y = ny;
    }
    const Wide sx = baseX * baseX + 2 * baseY * baseY, sy = 2 * baseX * baseY;
    baseX = sx, baseY = sy;
  }
  if (x * x - 2 * y * y != (k % 2 == 0 ? 1 : -1))
    throw std::logic_error("rootratio oracle: not a solution of a^2 - 2b^2 = +-1");
  return {static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)};
}

// a / b (1 <= a / b < 10) rounded half up to 15 significant digits, with
// the trailing zeros of the fraction, and a point with nothing after it,
// dropped: "1", "1.5", "1.41666666666667".
inline std::string QuotientText(std::int64_t a, std::int64_t b) {
  Wide scaled = static_cast<Wide>(a) * 100000000000000;  // 10^14
  Wide rounded = (2 * scaled + b) / (2 * static_cast<Wide>(b));
  std::string digits;
  for (; rounded > 0; rounded /= 10) digits.insert(digits.begin(), char('0' + rounded % 10));
  if (digits.size() != 15) throw std::logic_error("rootratio oracle: quotient out of range");
  std::string text = digits.substr(0, 1) + "." + digits.substr(1);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

namespace detail {
// The text padded with blanks up to column `column` (columns from 1).
inline std::string ToColumn(std::string text, std::size_t column) {
  if (text.size() < column - 1) text.resize(column - 1, ' ');
  return text;
}
}  // namespace detail

// The form after RUN: 11 empty lines, then the first 30 fractions a/b, " = "
// at column 45 and the quotient at column 50, each number printed with a
// blank before and after.
inline std::vector<std::string> Table() {
  std::vector<std::string> lines(11, "");
  for (int k = 1; k <= 30; ++k) {
    const auto [a, b] = Fraction(k);
    const std::string fraction = "  " + Shown(a) + " /" + Shown(b) + " ";
    lines.push_back(detail::ToColumn(detail::ToColumn(fraction, 45) + " = ", 50) + " " +
                    QuotientText(a, b) + " ");
  }
  return lines;
}

}  // namespace toolbox::testing::rootratio
