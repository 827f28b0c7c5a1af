#include "tools/zeph/solutions.h"

#include <charconv>
#include <numeric>
#include <utility>

namespace tools::zeph {

namespace {

// The inverse of a modulo m, for a and m coprime (m >= 1), by the extended
// Euclidean algorithm; in [0, m).
std::int64_t InverseModulo(std::int64_t a, std::int64_t m) {
  std::int64_t r0 = m, r1 = a % m, s0 = 0, s1 = 1;
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    s0 = std::exchange(s1, s0 - q * s1);
  }
  return (s0 % m + m) % m;
}

}  // namespace

Solutions PositiveSolutions(std::int64_t a, std::int64_t b, std::int64_t c) {
  // y = (c - a*x) / b is whole exactly when a*x = c (mod b). With g the
  // common divisor of a and b, that asks g to divide c, and then fixes x
  // modulo b/g; y stays positive while a*x < c.
  const std::int64_t g = std::gcd(a, b);
  if (c % g != 0) return {};
  const std::int64_t step = b / g;
  std::int64_t first = (c / g) % step * InverseModulo(a / g % step, step) % step;
  if (first == 0) first = step;
  if (a * first >= c) return {};
  const std::int64_t count = (c - 1 - a * first) / (a * step) + 1;
  return {.first = first, .step = step, .last = first + (count - 1) * step, .count = count};
}

std::size_t SolutionLine::LongestFor(std::int64_t x, std::int64_t y) {
  char digits[24];
  const auto width = [&](std::int64_t value) {
    return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                    digits);
  };
  return std::string_view(" x =  ").size() + width(x) + std::string_view("     y =  ").size() +
         width(y);
}

std::string_view SolutionLine::Of(std::int64_t x, std::int64_t y) {
  char digits[24];
  line_.assign(" x =  ");
  line_.append(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
  line_.append("     y =  ");
  line_.append(digits, std::to_chars(digits, digits + sizeof digits, y).ptr);
  return line_;
}

}  // namespace tools::zeph
