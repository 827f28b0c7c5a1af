#pragma once

// The exact value of the number at the start of a typed text, for the tests'
// own answers of the tools that read their inputs exactly (exprem, hypoten):
// a GMP rational built from the digits, the point and the exponent, read by a
// scan of its own, apart from the tools' reader.
#include <gmp.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "oracles/exact_digits.h"

namespace toolbox::testing {

class TypedNumber {
 public:
  // The leading number of `text` by ValueOfText's rules: blanks (space, tab,
  // CR, LF), a sign, digits with at most one point (one digit at least), and
  // an exponent (E or e, a sign, digits) when a digit follows the letter; 0
  // when there is none.
  explicit TypedNumber(const std::string& text) {
    mpq_init(value_);
    const std::string digits = "0123456789";
    std::size_t p = text.find_first_not_of(" \t\r\n");
    if (p == std::string::npos) return;
    const bool negative = text[p] == '-';
    if (text[p] == '-' || text[p] == '+') ++p;
    const std::size_t wholeEnd = std::min(text.find_first_not_of(digits, p), text.size());
    std::string mantissa = text.substr(p, wholeEnd - p);
    p = wholeEnd;
    long places = 0;  // digits after the point
    if (p < text.size() && text[p] == '.') {
      const std::size_t fractionEnd = std::min(text.find_first_not_of(digits, p + 1), text.size());
      mantissa += text.substr(p + 1, fractionEnd - p - 1);
      places = static_cast<long>(fractionEnd - p - 1);
      p = fractionEnd;
    }
    if (mantissa.empty()) return;
    long exponent = 0;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
      std::size_t q = p + 1;
      if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
      const std::size_t end = std::min(text.find_first_not_of(digits, q), text.size());
      if (end > q) {
        const long written =
            std::strtol(text.substr(q, std::min<std::size_t>(end - q, 7)).c_str(), nullptr, 10);
        exponent = end - q > 6 ? 999999 : written;
        if (text[p + 1] == '-') exponent = -exponent;
      }
    }
    // Beyond 10^+-200000 a value is as far beyond every bound of the tools
    // (1000 digits) as it needs to be.
    const long shift = std::clamp(exponent - places, -200000L, 200000L);
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(std::labs(shift)));
    mpz_set_str(mpq_numref(value_), mantissa.c_str(), 10);
    if (negative) mpz_neg(mpq_numref(value_), mpq_numref(value_));
    if (shift >= 0) {
      mpz_mul(mpq_numref(value_), mpq_numref(value_), power);
    } else {
      mpz_set(mpq_denref(value_), power);
    }
    mpz_clear(power);
    mpq_canonicalize(value_);
  }
  ~TypedNumber() { mpq_clear(value_); }
  TypedNumber(const TypedNumber&) = delete;
  TypedNumber& operator=(const TypedNumber&) = delete;

  // A whole number of at least 1.
  bool IsWholeFromOne() const {
    return mpz_cmp_ui(mpq_denref(value_), 1) == 0 && mpz_cmp_ui(mpq_numref(value_), 1) >= 0;
  }
  // The decimal digits of a whole value.
  std::string Digits() const { return DecimalDigits(mpq_numref(value_)); }
  bool operator>=(const TypedNumber& other) const { return mpq_cmp(value_, other.value_) >= 0; }

 private:
  mpq_t value_;
};

// Texts of every form a typed number takes, for the checks of the tools that
// read their inputs exactly: blanks, signs, points, exponents and their
// broken forms, prefixes of letters, numbers past 2^53 and past a double, and
// the bound of 1000 digits on either side. Each check adds its tool's own.
inline std::vector<std::string> TypedForms() {
  return {"7",
          " 12",
          "+3",
          "\t\r\n 5",
          "12abc",
          "1.5E3",
          "25E-1",
          "2.0",
          "7.",
          ".7E1",
          "1e+3",
          "1E",
          "1E+",
          "1D5",
          "&H10",
          "-0",
          "0",
          "-4",
          "2.5",
          "abc",
          "",
          "12345678901234567.5",
          "1E309",
          "1E999",
          "1E1000",
          std::string(1000, '9'),
          std::string(1001, '9'),
          "1E-400",
          "1E99999999999999999999",
          "9007199254740993"};
}

// `size` random digits, the first not 0.
inline std::string RandomDigits(std::mt19937_64& random, std::size_t size) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string digits(1, char('1' + digit(random) % 9));
  while (digits.size() < size) digits += char('0' + digit(random));
  return digits;
}

}  // namespace toolbox::testing
