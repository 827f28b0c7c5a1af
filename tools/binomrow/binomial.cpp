/*
 * Computes one binomial coefficient as decimal text: three factorials are built on exact integers
 * and divided once at the end, so no intermediate value is rounded.
 */
#include "tools/binomrow/binomial.h"

#include <cstdint>

#include "numbers/exact_integer.h"

namespace tools::binomrow {
namespace {

using toolbox::ExactInteger;

// k!, as the product k * (k - 1) * ... * 2.
ExactInteger Factorial(int top) {
  // Starting at 1 gives 0! = 1 without entering the loop, which the last coefficient of a row
  // needs, where nMinusI is 0.
  ExactInteger product(1);
  for (int k = top; k > 1; k = k - 1) product *= static_cast<std::uint32_t>(k);
  return product;
}

}  // namespace

std::string CoefficientText(int n, int nMinusI, int i) {
  const ExactInteger factI = Factorial(i), factNMinusI = Factorial(nMinusI), factN = Factorial(n);
  // The caller keeps nMinusI + i equal to n, which makes the division come out whole: for 5, 3 and
  // 2 it is 120 / (6 * 2) = 10.
  return ExactQuotient(factN, factNMinusI * factI).Digits();
}

}  // namespace tools::binomrow
