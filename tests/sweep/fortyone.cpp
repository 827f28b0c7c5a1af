// x^2 - x + 41 for x in [A, B], A in [1, 50000], B - A at most 1000: each
// value's smallest factor by the primes of a sieve, and the count of primes.
#include "oracles/fortyone.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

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
          const auto want = toolbox::testing::fortyone::ValueLines(static_cast<std::int64_t>(v[0]),
                                                                   static_cast<std::int64_t>(v[1]));
          const std::string wrong = Compare("List1.items", form.Items("List1"), want.lines);
          if (!wrong.empty()) return wrong;
          return Compare("Text3", form.Text("Text3"), Shown(want.primes));
        },
});

}  // namespace
