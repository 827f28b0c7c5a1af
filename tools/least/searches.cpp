#include "tools/least/searches.h"

#include <vector>

namespace tools::least {

namespace {

std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m) {
  std::uint64_t result = 1 % m, base = a % m;
  for (; e > 0; e >>= 1) {
    if (e & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

std::vector<std::uint64_t> PrimeFactors(std::uint64_t n) {
  std::vector<std::uint64_t> factors;
  for (std::uint64_t q = 2; q * q <= n; ++q) {
    if (n % q != 0) continue;
    factors.push_back(q);
    while (n % q == 0) n /= q;
  }
  if (n > 1) factors.push_back(n);
  return factors;
}

}  // namespace

std::uint64_t LeastNonResidue(std::uint64_t p) {
  // Euler's criterion: n is a square modulo p exactly when n^((p-1)/2) = 1.
  std::uint64_t n = 2;
  while (PowerModulo(n, (p - 1) / 2, p) == 1) ++n;
  return n;
}

std::uint64_t LeastPrimitiveRoot(std::uint64_t p) {
  // g^d = 1 for some proper divisor d of p - 1 exactly when it holds for one
  // of the largest ones, (p - 1)/q with q a prime factor of p - 1.
  const std::vector<std::uint64_t> factors = PrimeFactors(p - 1);
  for (std::uint64_t g = 1;; ++g) {
    bool root = true;
    for (const std::uint64_t q : factors) root = root && PowerModulo(g, (p - 1) / q, p) != 1;
    if (root) return g;
  }
}

}  // namespace tools::least
