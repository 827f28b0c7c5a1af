#include "tools/desert/deserts.h"

#include "numbers/primes.h"
#include "runtime/runtime.h"

namespace tools::desert {

using namespace toolbox;

Distance WidestDistance(double start, double first, double last) {
  Distance widest;
  double prev = start;
  for (double k : CountedLoop(first, last, 2)) {
    // Odd trial divisors from 3 to the root and the primes among them give
    // the same verdict on an odd k >= 3; the table of primes is quicker.
    if (!IsPrimeValue(k)) continue;
    if (k - prev > widest.gap) widest = {.gap = k - prev, .lo = prev, .hi = k};
    prev = k;
  }
  return widest;
}

}  // namespace tools::desert
