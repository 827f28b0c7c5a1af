#pragma once

// Exact decimal digits for the tests' own answers, on GMP integers: of a GMP
// integer, and of a whole double at its exact value. Test-side helpers, apart
// from the tools' own exact integers.
#include <gmp.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace toolbox::testing {

// The decimal digits of n ("-" first when negative), the text GMP allocated
// for them given back.
inline std::string DecimalDigits(const mpz_t n) {
  char* text = mpz_get_str(nullptr, 10, n);
  std::string digits(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, digits.size() + 1);
  return digits;
}

// The exact value of a finite whole double >= 0, as decimal digits: its
// 53-bit significand shifted by its binary exponent.
inline std::string ExactDigits(double whole) {
  if (whole != std::floor(whole) || !std::isfinite(whole) || whole < 0) {
    throw std::invalid_argument("not a whole double");
  }
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);  // whole = fraction * 2^exponent
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  mpz_t n;
  mpz_init(n);
  mpz_import(n, 1, 1, sizeof significand, 0, 0, &significand);
  if (exponent >= 53) {
    mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(exponent - 53));
  } else {
    mpz_tdiv_q_2exp(n, n, static_cast<mp_bitcnt_t>(53 - exponent));  // exact: whole is whole
  }
  const std::string digits = DecimalDigits(n);
  mpz_clear(n);
  return digits;
}

}  // namespace toolbox::testing
