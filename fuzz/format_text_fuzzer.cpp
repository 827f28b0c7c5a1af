// FormatText on any double and any pattern. No crash; a value that is not
// finite gives its word; any other output holds only digits, the sign, the
// point and the pattern's own characters. With a plain pattern of k fraction
// places ("0.000"), the output is the value's exact decimal expansion rounded
// half away from zero: the C library's printf, which rounds the exact value
// too but sends an exact tie to even, is the reference, with ties rounded
// upward.
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"
#include "runtime/format_text.h"

namespace {

std::string Printf(double x, int places) {
  char buffer[1600];
  std::snprintf(buffer, sizeof buffer, "%.*f", places, x);
  return buffer;
}

std::string Show(double x, const std::string& pattern) {
  return ::Show(x) + " with \"" + pattern + "\"";
}

// The reference for "0" or "0." followed by `places` zeros.
std::string Reference(double x, int places) {
  const double magnitude = std::fabs(x);
  const std::string exact = Printf(magnitude, 1100);
  const std::size_t point = exact.find('.');
  const std::string rest = exact.substr(point + 1 + places);
  const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
  // glibc's printf follows the rounding mode: upward sends a tie away from
  // zero for a magnitude.
  if (tie) std::fesetround(FE_UPWARD);
  std::string digits = Printf(magnitude, places);
  std::fesetround(FE_TONEAREST);
  const bool nonZero = digits.find_first_of("123456789") != std::string::npos;
  return (std::signbit(x) && nonZero ? "-" : "") + digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double x;
  std::memcpy(&x, data, sizeof x);
  const std::string pattern(reinterpret_cast<const char*>(data) + sizeof x, size - sizeof x);

  const std::string out = toolbox::FormatText(x, pattern);
  if (std::isnan(x)) {
    FUZZ_CHECK(out == "NAN", Show(x, pattern));
    return 0;
  }
  if (std::isinf(x)) {
    FUZZ_CHECK(out == (x < 0 ? "-INF" : "INF"), Show(x, pattern));
    return 0;
  }
  for (char c : out) {
    FUZZ_CHECK(
        (c >= '0' && c <= '9') || c == '-' || c == '.' || pattern.find(c) != std::string::npos,
        Show(x, pattern) + " gives \"" + out + "\"");
  }

  // As many fraction places as the pattern's length says, up to 40.
  const int places = static_cast<int>(pattern.size() % 41);
  const std::string plain = places == 0 ? "0" : "0." + std::string(places, '0');
  const std::string formatted = toolbox::FormatText(x, plain);
  FUZZ_CHECK(formatted == Reference(x, places),
             Show(x, plain) + " gives " + formatted + ", not " + Reference(x, places));
  return 0;
}
