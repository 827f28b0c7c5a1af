/*
 * Computes powers and inverses modulo m in plain 64-bit integers.
 */
#include "numbers/modular.h"

#include <utility>

namespace toolbox {

std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m) {
  std::uint64_t result = 1 % m, base = a % m;
  for (; e > 0; e >>= 1) {
    if (e & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

std::int64_t InverseModulo(std::int64_t a, std::int64_t m) {
  std::int64_t r0 = m, r1 = a % m, s0 = 0, s1 = 1;
  // Each r stays congruent to its s times a modulo m, so s0 is the inverse once r0 is 1.
  while (r1 != 0) {
    const std::int64_t q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    s0 = std::exchange(s1, s0 - q * s1);
  }
  return (s0 % m + m) % m;
}

}  // namespace toolbox
