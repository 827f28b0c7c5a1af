/*
 * Wraps GMP integers as movable numbers, each owning one heap-allocated Value that initialises and
 * clears its mpz_t. The binary operators let GMP write into a fresh result and leave their
 * operands unchanged. A moved-from number holds no Value, so it may only be assigned to or
 * destroyed.
 */
#include "numbers/exact_integer.h"

#include <gmp.h>

#include <stdexcept>

namespace toolbox {

// Not copyable: two copies of an mpz_t would share its digits and clear them twice.
struct ExactInteger::Value {
  Value() { mpz_init(z); }
  ~Value() { mpz_clear(z); }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  mpz_t z;
};

ExactInteger::ExactInteger() : value_(std::make_unique<Value>()) {}

ExactInteger::ExactInteger(std::uint32_t whole) : ExactInteger() { mpz_set_ui(value_->z, whole); }

ExactInteger::ExactInteger(const std::string& digits) : ExactInteger() {
  if (mpz_set_str(value_->z, digits.c_str(), 10) != 0) {
    throw std::invalid_argument("not decimal digits: " + digits);
  }
}

// Defaulted here, where Value is complete, because unique_ptr needs the whole type to delete it.
ExactInteger::~ExactInteger() = default;
ExactInteger::ExactInteger(ExactInteger&&) noexcept = default;
ExactInteger& ExactInteger::operator=(ExactInteger&&) noexcept = default;

std::string ExactInteger::Digits() const {
  // sizeinbase may count one digit too many; room for the sign and the end
  // mark too.
  std::string digits(mpz_sizeinbase(value_->z, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, value_->z);
  // Cuts at the end mark: -120 gets a buffer of 5 or 6 characters and is resized to 4.
  digits.resize(digits.find('\0'));
  return digits;
}

ExactInteger& ExactInteger::operator*=(std::uint32_t factor) {
  // GMP allows the result to be one of the operands.
  mpz_mul_ui(value_->z, value_->z, factor);
  return *this;
}

ExactInteger operator*(const ExactInteger& a, std::uint32_t factor) {
  ExactInteger product;
  mpz_mul_ui(product.value_->z, a.value_->z, factor);
  return product;
}

ExactInteger operator*(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger product;
  mpz_mul(product.value_->z, a.value_->z, b.value_->z);
  return product;
}

ExactInteger operator+(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger sum;
  mpz_add(sum.value_->z, a.value_->z, b.value_->z);
  return sum;
}

ExactInteger operator-(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger difference;
  mpz_sub(difference.value_->z, a.value_->z, b.value_->z);
  return difference;
}

ExactInteger ExactQuotient(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger quotient;
  // The quotient is meaningless unless b is nonzero and divides a.
  mpz_divexact(quotient.value_->z, a.value_->z, b.value_->z);
  return quotient;
}

ExactInteger PowerModulo(const ExactInteger& base, const ExactInteger& exponent,
                         const ExactInteger& modulus) {
  ExactInteger power;
  // For example, 3^4 modulo 5 gives 1, from 81.
  mpz_powm(power.value_->z, base.value_->z, exponent.value_->z, modulus.value_->z);
  return power;
}

}  // namespace toolbox
