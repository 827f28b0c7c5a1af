// x^2 - x + 41 for x in [A, B], A in [1, 50000], B - A at most 1000: each
// value's smallest factor by the primes of a sieve, and the count of primes.
#include "oracle.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// The smallest prime factor of s <= 2600949041 (x <= 51000), by the sieved primes up to
// 52000, which pass its root.
std::int64_t SmallestFactor(std::int64_t s) {
  static const std::vector<std::int64_t> primes = [] {
    const std::vector<bool> prime = toolbox::testing::Primality(0, 52000);
    std::vector<std::int64_t> list;
    for (std::int64_t p = 2; p < 52000; ++p)
      if (prime[p]) list.push_back(p);
    return list;
  }();
  for (std::int64_t p : primes) {
    if (p * p > s) break;
    if (s % p == 0) return p;
  }
  return s;
}

const bool registered = Register({
    .tool = "fortyone",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 50000},
               {.box = "Text2", .lo = 2, .hi = 51000, .after = "Text1", .spans = {1000}}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE: MAX A = 50000", "A MUST BE AN INTEGER > 0",
                 "B MUST BE AN INTEGER > 0", "B MUST BE > A !", "RANGE (B - A)  MAX. 1000 !"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], b = v[1];
      if (a > 50000) return "NUMBER TOO LARGE: MAX A = 50000";
      if (!IsWhole(a) || a < 1) return "A MUST BE AN INTEGER > 0";
      if (!IsWhole(b) || b < 1) return "B MUST BE AN INTEGER > 0";
      if (b <= a) return "B MUST BE > A !";
      if (b - a > 1000) return "RANGE (B - A)  MAX. 1000 !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          std::vector<std::string> want;
          long long primes = 0;
          for (auto x = static_cast<std::int64_t>(v[0]); x <= static_cast<std::int64_t>(v[1]);
               ++x) {
            const std::int64_t s = x * x - x + 41;
            const std::int64_t factor = SmallestFactor(s);
            const std::string head = "x =" + Shown(x) + "     " + Shown(s) + "     ";
            want.push_back(factor == s ? head + "PRIME NUMBER"
                                       : head + "DIVISIBLE BY" + Shown(factor));
            primes += factor == s;
          }
          const std::string wrong = Compare("List1.items", form.Items("List1"), want);
          if (!wrong.empty()) return wrong;
          return Compare("Text3", form.Text("Text3"), Shown(primes));
        },
});

}  // namespace
