#include "tools/ladderroot/continued_fraction.h"

#include "numbers/roots.h"

namespace tools::ladderroot {

bool HasSquareFactor(std::int64_t s) {
  for (std::int64_t i = 2; i * i <= s; ++i) {
    if (s % (i * i) == 0) return true;
  }
  return false;
}

std::vector<std::int64_t> RootQuotients(std::int64_t s) {
  // The recurrence on (m, d): the complete quotient after a_n is
  // (root + m) / d, with a_n = floor((a0 + m) / d). Every value stays a
  // whole number below 2 root(s) + 1, and d always divides s - m * m.
  const auto a0 = static_cast<std::int64_t>(toolbox::IntegerRoot(static_cast<std::uint64_t>(s)));
  std::vector<std::int64_t> quotients{a0};
  std::int64_t m = 0, d = 1, a = a0;
  while (quotients.size() == 1 || a != 2 * a0) {
    m = a * d - m;
    d = (s - m * m) / d;
    a = (a0 + m) / d;
    quotients.push_back(a);
  }
  return quotients;
}

}  // namespace tools::ladderroot
