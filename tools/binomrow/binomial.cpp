#include "tools/binomrow/binomial.h"

#include <gmp.h>

namespace tools::binomrow {
namespace {

// An exact integer that frees itself.
class Exact {
 public:
  Exact() { mpz_init_set_ui(value_, 1); }
  ~Exact() { mpz_clear(value_); }
  Exact(const Exact&) = delete;
  Exact& operator=(const Exact&) = delete;
  mpz_ptr get() { return value_; }

 private:
  mpz_t value_;
};

// k!, as the product k * (k - 1) * ... * 2.
void Factorial(Exact& product, int top) {
  for (int k = top; k > 1; k = k - 1) mpz_mul_ui(product.get(), product.get(), k);
}

}  // namespace

std::string CoefficientText(int n, int nMinusI, int i) {
  Exact factI, factNMinusI, factN, divisor, quotient;
  Factorial(factI, i);
  Factorial(factNMinusI, nMinusI);
  Factorial(factN, n);
  mpz_mul(divisor.get(), factNMinusI.get(), factI.get());
  mpz_divexact(quotient.get(), factN.get(), divisor.get());
  std::string digits(mpz_sizeinbase(quotient.get(), 10) + 1, '\0');
  mpz_get_str(digits.data(), 10, quotient.get());
  digits.resize(digits.find('\0'));
  return digits;
}

}  // namespace tools::binomrow
