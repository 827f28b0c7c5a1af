#pragma once

// Independent answers for the 3n+1 sequence: every term on 128-bit
// integers, which a start up to 10^9 cannot outgrow (the check below throws
// if one ever did), written out in decimal by repeated division.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "shown.h"

namespace toolbox::testing::marwick {

__extension__ typedef unsigned __int128 Wide;

inline std::string Digits(Wide n) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return digits;
}

// The terms from start (>= 1) down to the first 1, both included, as decimal
// digits.
inline std::vector<std::string> Terms(std::uint64_t start) {
  if (start < 1) throw std::invalid_argument("start below 1");
  const Wide limit = ~Wide{0} / 4;
  std::vector<std::string> terms;
  for (Wide n = start;; n = (n & 1) != 0 ? 3 * n + 1 : n >> 1) {
    if (n > limit) throw std::overflow_error("a term outgrows 128 bits");
    terms.push_back(Digits(n));
    if (n == 1) return terms;
  }
}

// The list for start: a line each term, numbered from 1, the number after
// three blanks and its own, then ")", then the term after 21, 19 or 17
// blanks as the number has one, two or three digits or more.
inline std::vector<std::string> Lines(std::uint64_t start) {
  std::vector<std::string> lines;
  long long k = 1;
  for (const std::string& term : Terms(start)) {
    const std::string gap(k > 99 ? 17 : k > 9 ? 19 : 21, ' ');
    lines.push_back("   " + Shown(k++) + ")" + gap + term);
  }
  return lines;
}

}  // namespace toolbox::testing::marwick
