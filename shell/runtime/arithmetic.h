#pragma once

#include <cstdint>

namespace toolbox {

// Largest integer not above x; x is an integer when Floor(x) == x.
double Floor(double x);

// Square root of x >= 0; InvalidCall for a negative x.
double SquareRoot(double x);

// Nearest integer, ties to even; Overflow outside the signed range.
std::int32_t ToInt32(double x);
std::int16_t ToInt16(double x);

// Truncated quotient and the remainder with the dividend's sign, after both
// operands pass ToInt32; DivisionByZero for a zero divisor.
std::int32_t IntegerQuotient(double a, double b);
std::int32_t Remainder(double a, double b);

// x raised to the power y, as a double. DivisionByZero for 0 to a negative
// power, InvalidCall for a negative x to a power that is not whole.
double Power(double x, double y);

// Seconds since local midnight, with fractions.
double ClockSeconds();

}  // namespace toolbox
