#pragma once

// Aliquot sequences as the tool follows them: the terms from N, each the sum
// of the proper divisors of the one before, up to the first stop, and the
// verdict. The sums come from the table of the amicable oracle; the stops are
// the tool's rules: a term above 630000; the 100th sum; a term 1; a return to
// N after one, two or more sums. The sequence of 1 is 1 alone.
#include <cstdint>
#include <string>
#include <vector>

#include "oracles/amicable.h"
#include "shown.h"

namespace toolbox::testing::aliquot {

inline constexpr std::int64_t kLargest = 630000;  // the largest term that is summed

struct Sequence {
  std::vector<std::int64_t> terms;  // N first, the stopping term last
  std::string verdict;              // as the tool writes it
};

// The table of sums that Follow needs, s(n) for n up to kLargest; build once.
inline std::vector<std::int64_t> SumTable() { return amicable::AliquotSums(kLargest); }

// The sequence of n (1 <= n <= kLargest) and its verdict.
inline Sequence Follow(std::int64_t n, const std::vector<std::int64_t>& sums) {
  Sequence seq{{n}, ""};
  const auto reaches = [&] {
    return "The s. reaches 1 in " + std::to_string(seq.terms.size()) + " terms";
  };
  if (n == 1) return seq.verdict = reaches(), seq;
  for (int k = 1;; ++k) {
    const std::int64_t s = sums[seq.terms.back()];
    seq.terms.push_back(s);
    if (s > kLargest) return seq.verdict = "NUMBERS TOO LARGE !", seq;
    if (k == 100) return seq.verdict = "STOP HERE !", seq;
    if (s == 1) return seq.verdict = reaches(), seq;
    if (s == n) {
      seq.verdict = k == 1   ? "PERFECT NUMBER!"
                    : k == 2 ? "AMICABLE NUMBERS !"
                             : "SOCIABLE NUMBERS !";
      return seq;
    }
  }
}

// The list for a sequence: each term after its blank.
inline std::vector<std::string> Items(const Sequence& seq) {
  std::vector<std::string> items;
  for (const std::int64_t t : seq.terms) items.push_back(Shown(t));
  return items;
}

}  // namespace toolbox::testing::aliquot
