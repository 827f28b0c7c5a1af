#pragma once

// The widest distance between consecutive primes over a run of odd
// candidates. Plain arithmetic, no controls.

namespace tools::desert {

struct Distance {
  double gap = 0;  // 0 when no prime came after the start
  double lo = 0;   // the bounds of the widest distance, when gap > 0
  double hi = 0;
};

// Walks the odd candidates first, first + 2, ... up to last (first odd, at
// least 3, last at most 2^40) and keeps the widest distance between a prime
// and the prime before it; the first distance is measured from `start`. Of
// several widest distances the first, lowest one wins.
Distance WidestDistance(double start, double first, double last);

}  // namespace tools::desert
