/*
 * Forms both squares once and shares them between the sum and the difference, then doubles M * N
 * by a one-bit shift. M = 2 and N = 1 give squares 4 and 1, hence 5, 3 and 4.
 */
#include "tools/hypoten/triple.h"

#include "numbers/exact_integer.h"

namespace tools::hypoten {

Triple EuclidTriple(const std::string& m, const std::string& n) {
  toolbox::ExactInteger M(m), N(n), mm, nn, a, b, c;
  mpz_mul(mm.get(), M.get(), M.get());
  mpz_mul(nn.get(), N.get(), N.get());
  mpz_add(a.get(), mm.get(), nn.get());
  mpz_sub(b.get(), mm.get(), nn.get());
  mpz_mul(c.get(), M.get(), N.get());
  mpz_mul_2exp(c.get(), c.get(), 1);
  return {.a = a.Digits(), .b = b.Digits(), .c = c.Digits()};
}

}  // namespace tools::hypoten
