#pragma once

// Independent digits of pi for the checks of circlemeter: Gauss's formula
// pi = 48 arctan(1/18) + 32 arctan(1/57) - 20 arctan(1/239), summed in
// fixed point with GMP integers, with every digit it returns certified
// against the error bound of the sum.
#include <gmp.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "oracles/exact_digits.h"

namespace toolbox::testing::circlemeter {

namespace detail {

// Adds coefficient * arctan(1/x) * 10^scale, each term truncated; returns
// the number of terms, each off by less than 3 units before the coefficient.
inline long AddArctan(mpz_t sum, long coefficient, unsigned long x, unsigned long scale) {
  mpz_t power, piece;
  mpz_init(power);
  mpz_init(piece);
  mpz_ui_pow_ui(power, 10, scale);
  mpz_tdiv_q_ui(power, power, x);  // 10^scale / x
  long terms = 0;
  for (unsigned long k = 0; mpz_sgn(power) != 0; ++k, ++terms) {
    mpz_tdiv_q_ui(piece, power, 2 * k + 1);
    mpz_mul_si(piece, piece, k % 2 == 0 ? coefficient : -coefficient);
    mpz_add(sum, sum, piece);
    mpz_tdiv_q_ui(power, power, x * x);
  }
  mpz_clear(power);
  mpz_clear(piece);
  return terms;
}

}  // namespace detail

// The first `count` decimal digits of pi after the point ("14159..."), each
// one certain: the sum is carried 30 digits further than asked, and the
// digits are returned only when the error bound cannot change them.
inline std::string PiDecimals(unsigned long count) {
  constexpr unsigned long kExtra = 30;
  mpz_t sum, low, high, unit;
  mpz_init(sum);
  mpz_init(low);
  mpz_init(high);
  mpz_init(unit);
  long error = 0;
  error += 3 * 48 * detail::AddArctan(sum, 48, 18, count + kExtra);
  error += 3 * 32 * detail::AddArctan(sum, 32, 57, count + kExtra);
  error += 3 * 20 * detail::AddArctan(sum, -20, 239, count + kExtra);
  mpz_ui_pow_ui(unit, 10, kExtra);
  mpz_sub_ui(low, sum, static_cast<unsigned long>(error));
  mpz_add_ui(high, sum, static_cast<unsigned long>(error));
  mpz_fdiv_q(low, low, unit);
  mpz_fdiv_q(high, high, unit);
  const bool certain = mpz_cmp(low, high) == 0;
  const std::string digits = DecimalDigits(low);
  mpz_clear(sum);
  mpz_clear(low);
  mpz_clear(high);
  mpz_clear(unit);
  if (!certain || digits.size() != count + 1 || digits[0] != '3')
    throw std::logic_error("pi oracle: digits not certain");
  return digits.substr(1);
}

// The first `count` of the given decimals rounded on the digit after them:
// up when it is 5 or more (pi is irrational, so it is never a tie). The
// decimals must reach at least one digit further.
inline std::string RoundDecimals(const std::string& decimals, std::size_t count) {
  if (decimals.size() <= count) throw std::logic_error("pi oracle: too few decimals to round");
  std::string digits = decimals.substr(0, count);
  if (decimals[count] >= '5') {
    for (std::size_t i = digits.size(); i > 0; --i) {
      if (digits[i - 1] != '9') {
        ++digits[i - 1];
        break;
      }
      digits[i - 1] = '0';
    }
  }
  return digits;
}

// The limbs a run of N covers: M = floor((N + 8) / 4) + 1.
inline int Limbs(int n) { return (n + 8) / 4 + 1; }

// How many decimals a run of N prints: the limbs go in groups of three
// (G = floor(M / 3)), twelve decimals for each group but the last, which
// prints one limb: 12 (G - 1) + 4.
inline std::size_t DecimalCount(int n) {
  return static_cast<std::size_t>(12 * (Limbs(n) / 3 - 1) + 4);
}

// The first 10001 decimals of pi, enough to round the 10000 that N = 10000
// prints; summed once.
inline const std::string& Decimals() {
  static const std::string decimals = PiDecimals(10001);
  return decimals;
}

// The lines Picture1 shows above the time for N (1 <= N <= 10000): the
// heading, then the decimals rounded on the digit after the last, in groups
// of three each followed by a blank, 20 groups to a line that starts with a
// blank; the last four as three, a blank and one; then an empty line.
inline std::vector<std::string> DigitLines(int n) {
  const std::size_t count = DecimalCount(n);
  const std::string digits = RoundDecimals(Decimals(), count);
  std::vector<std::string> lines{" pi ~ 3. ..."};
  std::string line = " ";
  for (std::size_t i = 0; i + 4 < count; i += 3) {
    line += digits.substr(i, 3) + " ";
    if ((i / 3 + 1) % 20 == 0) lines.push_back(line), line = " ";
  }
  lines.push_back(line + digits.substr(count - 4, 3) + " " + digits.substr(count - 1));
  lines.push_back("");
  return lines;
}

}  // namespace toolbox::testing::circlemeter
