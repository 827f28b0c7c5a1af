/*
 * Computes Euclid's triple from two digit strings: "2" and "1" give 5, 3 and 4.
 */
#include "tools/hypoten/triple.h"

#include "numbers/exact_integer.h"

namespace tools::hypoten {

Triple EuclidTriple(const std::string& m, const std::string& n) {
  const toolbox::ExactInteger M(m), N(n), mm = M * M, nn = N * N;
  // mm - nn is positive only because n is below m, which RunClick checks first.
  return {.a = (mm + nn).Digits(), .b = (mm - nn).Digits(), .c = (M * N * 2).Digits()};
}

}  // namespace tools::hypoten
