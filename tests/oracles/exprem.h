#pragma once

// Independent answers for the modular power A^B mod C: the repeated
// multiplication itself for small operands, and square and multiply on GMP
// integers (plain products and remainders, never GMP's own power) for
// operands of any size.
#include <gmp.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace toolbox::testing::exprem {

// B multiplications by A, each reduced modulo C, as the loop of the form
// does them, for 1 <= A, C < 2^32 so that every product fits in 64 bits.
inline std::uint64_t RepeatedProduct(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  std::uint64_t r = 1;
  for (std::uint64_t i = 0; i < b; ++i) r = a * r % c;
  return r;
}

// The exact value of a finite whole double, as decimal digits: its 53-bit
// significand shifted by its binary exponent.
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
  char* text = mpz_get_str(nullptr, 10, n);
  std::string digits(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, digits.size() + 1);
  mpz_clear(n);
  return digits;
}

// A^B mod C for decimal digit strings A, B >= 1 and C >= 1, by square and
// multiply over the bits of B from the top, with mpz_mul and mpz_mod.
inline std::string PowerRemainder(const std::string& a, const std::string& b,
                                  const std::string& c) {
  mpz_t base, exponent, modulus, r;
  mpz_inits(base, exponent, modulus, r, nullptr);
  if (mpz_set_str(base, a.c_str(), 10) != 0 || mpz_set_str(exponent, b.c_str(), 10) != 0 ||
      mpz_set_str(modulus, c.c_str(), 10) != 0 || mpz_sgn(modulus) <= 0) {
    mpz_clears(base, exponent, modulus, r, nullptr);
    throw std::invalid_argument("not three whole numbers with C >= 1");
  }
  mpz_set_ui(r, 1);
  mpz_mod(r, r, modulus);  // C = 1: everything is 0
  mpz_mod(base, base, modulus);
  for (std::size_t bit = mpz_sizeinbase(exponent, 2); bit-- > 0;) {
    mpz_mul(r, r, r);
    mpz_mod(r, r, modulus);
    if (mpz_tstbit(exponent, bit)) {
      mpz_mul(r, r, base);
      mpz_mod(r, r, modulus);
    }
  }
  char* text = mpz_get_str(nullptr, 10, r);
  std::string digits(text);
  void (*release)(void*, std::size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &release);
  release(text, digits.size() + 1);
  mpz_clears(base, exponent, modulus, r, nullptr);
  return digits;
}

// The same for whole doubles, each taken at its exact value.
inline std::string PowerRemainder(double a, double b, double c) {
  return PowerRemainder(ExactDigits(a), ExactDigits(b), ExactDigits(c));
}

}  // namespace toolbox::testing::exprem
