#pragma once

// A whole number of any size, for the results that pass 64 bits. GMP holds
// the digits; it stays behind this header, private to the numbers layer.
#include <cstdint>
#include <memory>
#include <string>

namespace toolbox {

class ExactInteger {
 public:
  ExactInteger();  // 0
  explicit ExactInteger(std::uint32_t whole);
  // From decimal digits, after an optional '-' (ExactDecimal::WholeDigits).
  explicit ExactInteger(const std::string& digits);
  ~ExactInteger();
  ExactInteger(ExactInteger&&) noexcept;
  ExactInteger& operator=(ExactInteger&&) noexcept;

  // The decimal digits, after a '-' for a negative value.
  std::string Digits() const;

  ExactInteger& operator*=(std::uint32_t factor);
  friend ExactInteger operator*(const ExactInteger& a, std::uint32_t factor);
  friend ExactInteger operator*(const ExactInteger& a, const ExactInteger& b);
  friend ExactInteger operator+(const ExactInteger& a, const ExactInteger& b);
  friend ExactInteger operator-(const ExactInteger& a, const ExactInteger& b);

  friend ExactInteger ExactQuotient(const ExactInteger& a, const ExactInteger& b);
  friend ExactInteger PowerModulo(const ExactInteger& base, const ExactInteger& exponent,
                                  const ExactInteger& modulus);

 private:
  struct Value;  // the GMP integer
  std::unique_ptr<Value> value_;
};

// a / b for a b that divides a: quicker than a division that may leave a
// remainder.
ExactInteger ExactQuotient(const ExactInteger& a, const ExactInteger& b);

// base^exponent mod modulus, for an exponent of at least 0 and a modulus of at
// least 1, by squaring and multiplying: as many steps as the exponent has bits.
ExactInteger PowerModulo(const ExactInteger& base, const ExactInteger& exponent,
                         const ExactInteger& modulus);

}  // namespace toolbox
