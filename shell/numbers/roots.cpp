#include "numbers/roots.h"

#include <cmath>

namespace toolbox {

std::uint64_t IntegerRoot(std::uint64_t n) {
  // The double root is off by at most one or two once n passes 2^52; the
  // steps below mend it, comparing by division so that no square overflows.
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r > 0 && r > n / r) --r;
  while (r + 1 <= n / (r + 1)) ++r;
  return r;
}

}  // namespace toolbox
