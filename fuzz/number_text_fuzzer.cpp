// Any double written as text and read back. For a finite x, the text of
// PlainNumberText(x) is a whole number for NumberOfText; the value y it reads
// as is x rounded to 15 significant digits, so
//   - y == x whenever x is the double nearest to its own 15-digit rounding,
//   - otherwise |y - x| is at most half a unit of the 15th digit,
//   - and the text of y is the text of x (the text is a fixed point).
// NumberText is PlainNumberText with one blank before values that are not
// negative; integers below 10^15 show as their plain digits. The same holds
// for single-precision values with seven digits.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "check.h"
#include "runtime/number_text.h"

namespace {

void CheckDouble(double x) {
  const std::string plain = toolbox::PlainNumberText(x);
  const std::string text = toolbox::NumberText(x);
  FUZZ_CHECK(text == (plain.starts_with('-') ? plain : " " + plain), Show(x));
  if (!std::isfinite(x)) {
    FUZZ_CHECK(plain == (std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF"), Show(x) + " " + plain);
    return;
  }
  const double y = toolbox::NumberOfText(plain);  // throws, and so aborts, on a refusal
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.14e", x);
  const double nearest = std::strtod(rounded, nullptr);
  if (nearest == x) FUZZ_CHECK(y == x, Show(x) + " -> " + plain);
  // Half a unit of the 15th digit, and half a unit of the last place of y.
  FUZZ_CHECK(std::fabs(y - x) <= std::fabs(x) * (5e-15 + DBL_EPSILON), Show(x) + " -> " + plain);
  FUZZ_CHECK(toolbox::PlainNumberText(y) == plain, Show(x) + " -> " + plain);
  if (x == std::floor(x) && std::fabs(x) < 1e15) {
    FUZZ_CHECK(plain.find_first_not_of("-0123456789") == std::string::npos, Show(x) + " " + plain);
  }
}

void CheckSingle(float x) {
  const std::string plain = toolbox::PlainSingleNumberText(x);
  FUZZ_CHECK(toolbox::SingleNumberText(x) == (plain.starts_with('-') ? plain : " " + plain),
             Show(x));
  if (!std::isfinite(x)) return;
  const double y = toolbox::NumberOfText(plain);
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(x));
  if (std::strtof(rounded, nullptr) == x) FUZZ_CHECK(static_cast<float>(y) == x, Show(x) + plain);
  FUZZ_CHECK(std::fabs(y - x) <= std::fabs(static_cast<double>(x)) * (5e-7 + FLT_EPSILON),
             Show(x) + " " + plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    CheckDouble(x);
  }
  if (size >= sizeof(float)) {
    float x;
    std::memcpy(&x, data, sizeof x);
    CheckSingle(x);
  }
  // Short inputs as small integers, where most outputs of the tools lie.
  std::int64_t n = 0;
  std::memcpy(&n, data, std::min(size, sizeof n));
  CheckDouble(static_cast<double>(n % 1000000000000000));
  return 0;
}
