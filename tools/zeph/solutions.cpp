#include "tools/zeph/solutions.h"

#include <charconv>
#include <cstring>
#include <numeric>

#include "numbers/modular.h"

namespace tools::zeph {

Solutions PositiveSolutions(std::int64_t a, std::int64_t b, std::int64_t c) {
  // y = (c - a*x) / b is whole exactly when a*x = c (mod b). With g the
  // common divisor of a and b, that asks g to divide c, and then fixes x
  // modulo b/g; y stays positive while a*x < c.
  const std::int64_t g = std::gcd(a, b);
  if (c % g != 0) return {};
  const std::int64_t step = b / g;
  std::int64_t first = (c / g) % step * toolbox::InverseModulo(a / g % step, step) % step;
  if (first == 0) first = step;
  if (a * first >= c) return {};
  const std::int64_t count = (c - 1 - a * first) / (a * step) + 1;
  return {.first = first, .step = step, .last = first + (count - 1) * step, .count = count};
}

void SolutionLine(std::int64_t x, std::int64_t y, std::string& line) {
  // Written whole into a buffer and assigned once: a copy of ten million
  // lines makes each of them.
  char text[56] = " x =  ";
  char* end = std::to_chars(text + 6, text + 26, x).ptr;
  std::memcpy(end, "     y =  ", 10);
  end = std::to_chars(end + 10, text + sizeof text, y).ptr;
  line.assign(text, end);
}

}  // namespace tools::zeph
