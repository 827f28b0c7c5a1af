#include "tools/least/searches.h"

#include <vector>

#include "numbers/divisors.h"
#include "numbers/modular.h"

namespace tools::least {

using toolbox::PowerModulo;

std::uint64_t LeastNonResidue(std::uint64_t p) {
  // Euler's criterion: n is a square modulo p exactly when n^((p-1)/2) = 1.
  std::uint64_t n = 2;
  while (PowerModulo(n, (p - 1) / 2, p) == 1) ++n;
  return n;
}

std::uint64_t LeastPrimitiveRoot(std::uint64_t p) {
  // g^d = 1 for some proper divisor d of p - 1 exactly when it holds for one
  // of the largest ones, (p - 1)/q with q a prime factor of p - 1.
  const std::vector<toolbox::PrimePower> factors = toolbox::PrimePowers(p - 1);
  for (std::uint64_t g = 1;; ++g) {
    bool root = true;
    for (const auto& q : factors) root = root && PowerModulo(g, (p - 1) / q.prime, p) != 1;
    if (root) return g;
  }
}

}  // namespace tools::least
