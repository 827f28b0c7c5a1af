#pragma once

// A GMP integer that frees itself, for the results that pass 64 bits.
#include <gmp.h>

#include <string>

namespace toolbox {

class ExactInteger {
 public:
  ExactInteger() { mpz_init(value_); }  // 0
  // Exact for every whole number a double holds.
  explicit ExactInteger(double whole) { mpz_init_set_d(value_, whole); }
  // From decimal digits, after an optional '-' (ExactDecimal::WholeDigits).
  explicit ExactInteger(const std::string& digits);
  ~ExactInteger() { mpz_clear(value_); }
  ExactInteger(const ExactInteger&) = delete;
  ExactInteger& operator=(const ExactInteger&) = delete;

  mpz_ptr get() { return value_; }

  // The decimal digits, after a '-' for a negative value.
  std::string Digits() const;

 private:
  mpz_t value_;
};

}  // namespace toolbox
