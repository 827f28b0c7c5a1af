// X^2 = A (mod P) for 1 <= A < P <= 99999, P prime: the smallest root from a
// table of the squares modulo P, the other P - X1. The two prime lists (3 to
// 9973 and 10007 to 99991, three blanks before the digits) are each empty or
// complete.
#include "oracles/sqrootmod.h"
#include "oracles/prime_list.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using namespace toolbox::testing;

const bool registered = Register({
    .tool = "sqrootmod",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 99998},
               {.box = "Text2",
                .lo = 2,
                .hi = 99999,
                .after = "Text1",
                .spans = {1, 2, 30, 1000, 100000}}},
    .run = "Command2",
    .others = {"Command4", "Command1", "Command5"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE", "A MUST BE AN INTEGER > 0", " A MUST BE < P",
                 "P MUST BE A PRIME NUMBER !"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], p = v[1];
      if (p > 99999) return "NUMBER TOO LARGE";
      if (a < 1 || !IsWhole(a)) return "A MUST BE AN INTEGER > 0";
      if (a >= p) return " A MUST BE < P";
      if (p < 1 || !IsWhole(p) || !IsPrime(p)) return "P MUST BE A PRIME NUMBER !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const std::vector<std::string> low = PrimeListItems(3, 10000, "  "),
                                                high = PrimeListItems(10001, 100000, "  ");
          const auto a = static_cast<std::int64_t>(v[0]), p = static_cast<std::int64_t>(v[1]);
          const auto want = sqrootmod::Answer(p, sqrootmod::SmallestRoots(p)[a]);
          std::string wrong = Compare("Text3", form.Text("Text3"), want.verdict);
          if (wrong.empty()) wrong = Compare("Text4", form.Text("Text4"), want.root);
          if (wrong.empty()) wrong = Compare("Text5", form.Text("Text5"), want.other);
          if (wrong.empty() && !form.Items("List1").empty())
            wrong = Compare("List1.items", form.Items("List1"), low);
          if (wrong.empty() && !form.Items("List2").empty())
            wrong = Compare("List2.items", form.Items("List2"), high);
          return wrong;
        },
});

}  // namespace
