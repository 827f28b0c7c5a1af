/*
 * Works out one binomial coefficient from three factorials held as GMP integers and returns it as
 * text.
 */
#include "tools/binomrow/binomial.h"

#include "numbers/exact_integer.h"

namespace tools::binomrow {
namespace {

using toolbox::ExactInteger;

// k!, as the product k * (k - 1) * ... * 2.
void Factorial(ExactInteger& product, int top) {
  // Also the whole result for 0! and 1!, where the loop does not run.
  mpz_set_ui(product.get(), 1);
  for (int k = top; k > 1; k = k - 1) mpz_mul_ui(product.get(), product.get(), k);
}

}  // namespace

std::string CoefficientText(int n, int nMinusI, int i) {
  ExactInteger factI, factNMinusI, factN, divisor, quotient;
  Factorial(factI, i);
  Factorial(factNMinusI, nMinusI);
  Factorial(factN, n);
  mpz_mul(divisor.get(), factNMinusI.get(), factI.get());
  // mpz_divexact is correct only when nothing is left over, which holds while n = nMinusI + i: 5!
  // / (3! * 2!) = 120 / 12 = 10.
  mpz_divexact(quotient.get(), factN.get(), divisor.get());
  return quotient.Digits();
}

}  // namespace tools::binomrow
