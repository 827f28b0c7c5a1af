#pragma once

// Sums of two squares, two ways that share nothing with the tool: a table of
// every n reached by X^2 + Y^2 over all pairs, and the count that the
// factorisation of n predicts (Jacobi's two-square theorem).
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "oracle.h"
#include "shown.h"

namespace toolbox::testing::twosquares {

using Pair = std::pair<std::int64_t, std::int64_t>;

// For every n from 0 to limit, the pairs 1 <= X <= Y with X^2 + Y^2 = n, in
// increasing X: each pair placed under its own sum.
inline std::vector<std::vector<Pair>> PairTable(std::int64_t limit) {
  std::vector<std::vector<Pair>> table(limit + 1);
  for (std::int64_t x = 1; 2 * x * x <= limit; ++x) {
    for (std::int64_t y = x; x * x + y * y <= limit; ++y) table[x * x + y * y].emplace_back(x, y);
  }
  return table;
}

// The number of pairs 1 <= X <= Y with X^2 + Y^2 = n (n >= 1), from the
// divisors of n: the signed, ordered representations number
// r2(n) = 4 (d1(n) - d3(n)), d1 and d3 counting the divisors that leave 1 and
// 3 modulo 4; less the four with a zero term when n is a square, a quarter
// of the rest are ordered positive pairs, of which X = Y is counted once.
inline std::int64_t PairCount(std::int64_t n) {
  std::int64_t d1 = 0, d3 = 0, root = 0;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    root = d * d == n ? d : root;
    for (const std::int64_t e : {d, n / d}) {
      if (e % 4 == 1) ++d1;
      if (e % 4 == 3) ++d3;
      if (d * d == n) break;
    }
  }
  const std::int64_t ordered = d1 - d3 - (root != 0 ? 1 : 0);
  std::int64_t half = 0;
  while (2 * (half + 1) * (half + 1) <= n) ++half;
  const bool twice = 2 * half * half == n;  // n = 2k^2: the pair (k, k)
  return (ordered + (twice ? 1 : 0)) / 2;
}

// The line of the pair (x, y) of n, as the list shows it.
inline std::string Line(std::int64_t n, std::int64_t x, std::int64_t y) {
  return Shown(n) + "  =  " + Shown(x) + "^2 +" + Shown(y) + "^2";
}

// The list for n with these pairs: a line each, or "NO SOLUTION !".
inline std::vector<std::string> Lines(std::int64_t n, const std::vector<Pair>& pairs) {
  std::vector<std::string> lines;
  for (const auto& [x, y] : pairs) lines.push_back(Line(n, x, y));
  if (lines.empty()) lines.push_back("NO SOLUTION !");
  return lines;
}

// Where n is too large for a table of pairs: "" when the list holds as many
// lines as PairCount gives, each the line of a pair of n, X rising from line
// to line (which makes them the pairs of n, in order); otherwise what
// differs.
inline std::string AgainstCount(std::int64_t n, const std::vector<std::string>& items) {
  const std::int64_t count = PairCount(n);
  if (count == 0) {
    if (items == std::vector<std::string>{"NO SOLUTION !"}) return "";
    return "List1 has " + std::to_string(items.size()) + " lines, not \"NO SOLUTION !\" alone";
  }
  if (static_cast<std::int64_t>(items.size()) != count) {
    return "List1 has " + std::to_string(items.size()) + " lines, not " + std::to_string(count);
  }
  long long previous = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    long long shownN = 0, x = 0, y = 0;
    if (std::sscanf(items[i].c_str(), "%lld = %lld^2 +%lld^2", &shownN, &x, &y) != 3 ||
        shownN != n || x <= previous || x > y || x * x + y * y != n || items[i] != Line(n, x, y)) {
      return "List1.items[" + std::to_string(i) + "] is \"" + items[i] + "\", not a new pair of" +
             Shown(n);
    }
    previous = x;
  }
  return "";
}

}  // namespace toolbox::testing::twosquares
