#include "tools/exprem/modular_power.h"

#include <gmp.h>

#include <cstring>

namespace tools::exprem {

namespace {

// An mpz_t that frees itself.
class Integer {
 public:
  Integer() { mpz_init(value_); }
  explicit Integer(double whole) { mpz_init_set_d(value_, whole); }  // exact for whole doubles
  ~Integer() { mpz_clear(value_); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;

  mpz_ptr get() { return value_; }

 private:
  mpz_t value_;
};

}  // namespace

std::string ModularPower(double A, double B, double C) {
  Integer a(A), b(B), c(C), r;
  // Square and multiply: as many steps as B has bits, where B multiplications
  // would take B steps.
  mpz_powm(r.get(), a.get(), b.get(), c.get());
  // Room for the digits (sizeinbase may count one too many) and the end mark.
  std::string digits(mpz_sizeinbase(r.get(), 10) + 1, '\0');
  mpz_get_str(digits.data(), 10, r.get());
  digits.resize(std::strlen(digits.c_str()));
  return digits;
}

}  // namespace tools::exprem
