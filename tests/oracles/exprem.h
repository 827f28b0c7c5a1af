#pragma once

// Independent answers for the modular power A^B mod C: the repeated
// multiplication itself for small operands, and square and multiply on GMP
// integers (plain products and remainders, never GMP's own power) for
// operands of any size; and what RUN shows for three typed texts.
#include <gmp.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "oracles/exact_digits.h"
#include "oracles/typed_number.h"

namespace toolbox::testing::exprem {

// B multiplications by A, each reduced modulo C, as the loop of the form
// does them, for 1 <= A, C < 2^32 so that every product fits in 64 bits.
inline std::uint64_t RepeatedProduct(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  std::uint64_t r = 1;
  for (std::uint64_t i = 0; i < b; ++i) r = a * r % c;
  return r;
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
  const std::string digits = DecimalDigits(r);
  mpz_clears(base, exponent, modulus, r, nullptr);
  return digits;
}

// The same for whole doubles, each taken at its exact value (ExactDigits).
inline std::string PowerRemainder(double a, double b, double c) {
  return PowerRemainder(ExactDigits(a), ExactDigits(b), ExactDigits(c));
}

// What RUN shows for the texts typed as A, B and C: the message of the first
// rule that fails (and no new result), or the remainder after its blank. Each
// text is read as the exact number it begins with; an input of more than
// 1000 digits is refused.
struct Outcome {
  std::string message, text3;
};
inline Outcome TypedRun(const std::string& a, const std::string& b, const std::string& c) {
  const std::string* texts[] = {&a, &b, &c};
  const std::string names[] = {"A", "B", "C"};
  std::string digits[3];
  for (int i = 0; i < 3; ++i) {
    const TypedNumber x(*texts[i]);
    if (!x.IsWholeFromOne()) return {names[i] + " MUST BE INTEGER > 0", ""};
    digits[i] = x.Digits();
    if (digits[i].size() > 1000) return {names[i] + " MUST HAVE AT MOST 1000 DIGITS", ""};
  }
  return {"", " " + PowerRemainder(digits[0], digits[1], digits[2])};
}

}  // namespace toolbox::testing::exprem
