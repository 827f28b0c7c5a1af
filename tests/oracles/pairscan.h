#pragma once

// Twin primes from a sieve of a window, as the tool lists them: the first
// twenty pairs p, p + 2 with p >= N. Independent of the tools' own
// arithmetic.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::pairscan {

// The twin pairs whose members both lie in [lo, hi), by their smaller member.
class Twins {
 public:
  Twins(std::int64_t lo, std::int64_t hi) {
    const std::vector<bool> prime = Primality(lo, hi);
    for (std::int64_t k = lo; k + 2 < hi; ++k) {
      if (prime[k - lo] && prime[k + 2 - lo]) smaller_.push_back(k);
    }
  }

  // The lines for N (lo <= N): one for each of the first twenty pairs from N
  // on, each member after its blank, the line led by one more blank and five
  // between; fewer when the window ends first.
  std::vector<std::string> LinesFrom(std::int64_t n) const {
    std::vector<std::string> lines;
    for (auto it = std::lower_bound(smaller_.begin(), smaller_.end(), n);
         it != smaller_.end() && lines.size() < 20; ++it) {
      lines.push_back("  " + Shown(*it) + "     " + Shown(*it + 2));
    }
    return lines;
  }

 private:
  std::vector<std::int64_t> smaller_;
};

}  // namespace toolbox::testing::pairscan
