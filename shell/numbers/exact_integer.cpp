#include "numbers/exact_integer.h"

#include <stdexcept>

namespace toolbox {

ExactInteger::ExactInteger(const std::string& digits) {
  if (mpz_init_set_str(value_, digits.c_str(), 10) != 0) {
    mpz_clear(value_);
    throw std::invalid_argument("not decimal digits: " + digits);
  }
}

std::string ExactInteger::Digits() const {
  // sizeinbase may count one digit too many; room for the sign and the end
  // mark too.
  std::string digits(mpz_sizeinbase(value_, 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, value_);
  digits.resize(digits.find('\0'));
  return digits;
}

}  // namespace toolbox
