/*
 * Arithmetic on doubles that throws for out-of-range conversions, zero divisors and arguments
 * without a real result, plus the local time of day in seconds. Integer quotient and remainder
 * round both operands to 32 bits first, so an overflow there is reported before a zero divisor.
 */
#include "runtime/arithmetic.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "runtime/errors.h"

namespace toolbox {
namespace {

template <typename Int>
Int RoundToInt(double x) {
  // nearbyint rounds ties to even under the default rounding mode.
  const double r = std::nearbyint(x);
  // Written as a negated range test so that NaN, which fails every comparison, throws too.
  if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max())) {
    throw Overflow();
  }
  return static_cast<Int>(r);
}

}  // namespace

double Floor(double x) { return std::floor(x); }

double SquareRoot(double x) {
  if (x < 0) throw InvalidCall();
  return std::sqrt(x);
}

std::int32_t ToInt32(double x) { return RoundToInt<std::int32_t>(x); }
std::int16_t ToInt16(double x) { return RoundToInt<std::int16_t>(x); }

// Operands are rounded before dividing: 7.5 by 2 becomes 8 by 2 and gives 4.
std::int32_t IntegerQuotient(double a, double b) {
  const std::int32_t dividend = ToInt32(a);
  const std::int32_t divisor = ToInt32(b);
  if (divisor == 0) throw DivisionByZero();
  // This quotient would be 2^31, one more than the type holds.
  if (divisor == -1 && dividend == std::numeric_limits<std::int32_t>::min()) throw Overflow();
  return dividend / divisor;
}

std::int32_t Remainder(double a, double b) {
  const std::int32_t dividend = ToInt32(a);
  const std::int32_t divisor = ToInt32(b);
  if (divisor == 0) throw DivisionByZero();
  // Answered without dividing, since the smallest value % -1 is undefined in C++.
  if (divisor == -1) return 0;
  return dividend % divisor;
}

double Power(double x, double y) {
  if (x == 0 && y < 0) throw DivisionByZero();
  if (x < 0 && std::floor(y) != y) throw InvalidCall();
  return std::pow(x, y);
}

double ClockSeconds() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto whole = std::chrono::system_clock::from_time_t(seconds);
  const double fraction = std::chrono::duration<double>(now - whole).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace toolbox
