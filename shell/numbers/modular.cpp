#include "numbers/modular.h"

namespace toolbox {

std::uint64_t PowerModulo(std::uint64_t a, std::uint64_t e, std::uint64_t m) {
  std::uint64_t result = 1 % m, base = a % m;
  for (; e > 0; e >>= 1) {
    if (e & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

}  // namespace toolbox
