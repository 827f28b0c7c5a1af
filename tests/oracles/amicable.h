#pragma once

// Amicable numbers from a table of aliquot sums, each sum taken from the
// factorisation by the sieve's smallest prime factors (sigma is
// multiplicative). Independent of the tools' own arithmetic.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::amicable {

// s(n), the sum of the proper divisors of n, for every n from 0 to limit:
// s(0) = s(1) = 0.
inline std::vector<std::int64_t> AliquotSums(std::int64_t limit) {
  std::vector<std::int64_t> sums(limit + 1, 0);
  if (limit < 2) return sums;
  const std::vector<std::int64_t> factor = SmallestFactors(2, limit + 1);
  for (std::int64_t n = 2; n <= limit; ++n) {
    std::int64_t rest = n, sigma = 1;
    while (rest > 1) {
      const std::int64_t p = factor[rest - 2];
      std::int64_t term = 1, power = 1;
      while (rest % p == 0) rest /= p, power *= p, term += power;
      sigma *= term;
    }
    sums[n] = sigma - n;
  }
  return sums;
}

// Every amicable A from first to last (A >= 1), in increasing order, with its
// partner: s(A) = B, B differs from A, and s(B) = A.
inline std::vector<std::pair<std::int64_t, std::int64_t>> AmicableNumbers(std::int64_t first,
                                                                          std::int64_t last) {
  // s(A) < 4A for every A below 10^8: sigma(n) / n first reaches 5 above 1.2 * 10^8.
  const std::vector<std::int64_t> sums = AliquotSums(4 * last + 4);
  std::vector<std::pair<std::int64_t, std::int64_t>> found;
  for (std::int64_t a = first; a <= last; ++a) {
    const std::int64_t b = sums[a];
    if (b != a && b >= 1 && sums[b] == a) found.emplace_back(a, b);
  }
  return found;
}

// The lines of every amicable A from first to last, as the lists show
// them: A and its partner.
inline std::vector<std::string> Lines(std::int64_t first, std::int64_t last) {
  std::vector<std::string> lines;
  for (const auto& [a, b] : AmicableNumbers(first, last))
    lines.push_back(Shown(a) + "      " + Shown(b));
  return lines;
}

// The tool's scan buttons, each with its list and the range its caption
// names, ends excluded. The scans walk shorter stretches, but no amicable
// number lies from 20001 to 60000 or from 90001 to 99999, so each list must
// still hold every amicable number its caption names.
struct Stretch {
  const char* button;
  const char* list;
  std::int64_t first, last;
};

inline constexpr Stretch kStretches[] = {
    {"Command1", "List1", 1, 9999},
    {"Command2", "List2", 10001, 19999},
    {"Command3", "List3", 20001, 69999},
    {"Command4", "List4", 70001, 99999},
};

}  // namespace toolbox::testing::amicable
