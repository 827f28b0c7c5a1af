#include "tools/hypoten/triple.h"

#include <gmp.h>

#include <cstring>

namespace tools::hypoten {

namespace {

// An mpz_t that frees itself.
class Integer {
 public:
  Integer() { mpz_init(value_); }
  explicit Integer(double whole) { mpz_init_set_d(value_, whole); }  // exact for whole values
  ~Integer() { mpz_clear(value_); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;

  mpz_ptr get() { return value_; }

  std::string Digits() {
    // sizeinbase may count one digit too many; room for the end mark too.
    std::string digits(mpz_sizeinbase(value_, 10) + 1, '\0');
    mpz_get_str(digits.data(), 10, value_);
    digits.resize(std::strlen(digits.c_str()));
    return digits;
  }

 private:
  mpz_t value_;
};

}  // namespace

Triple EuclidTriple(double m, double n) {
  Integer M(m), N(n), mm, nn, a, b, c;
  mpz_mul(mm.get(), M.get(), M.get());
  mpz_mul(nn.get(), N.get(), N.get());
  mpz_add(a.get(), mm.get(), nn.get());
  mpz_sub(b.get(), mm.get(), nn.get());
  mpz_mul(c.get(), M.get(), N.get());
  mpz_mul_2exp(c.get(), c.get(), 1);
  return {.a = a.Digits(), .b = b.Digits(), .c = c.Digits()};
}

}  // namespace tools::hypoten
