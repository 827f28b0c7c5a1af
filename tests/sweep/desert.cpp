// The widest run of non-primes in [A, B], A and B up to 10000000, B - A at
// most 100000: from a sieve, measured from A raised to odd (from the prime 2
// when A is 1 or 2), the first of several widest runs.
#include "oracles/desert.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "desert",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 10000000},
               {.box = "Text2", .lo = 2, .hi = 10000000, .after = "Text1", .spans = {100000}}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"A MUST BE AN INTEGER >0", "MAX. A = 10000000", "B MUST BE AN INTEGER >0",
                 "MAX. INTERVAL = 100000", "B MUST BE > A !", "MAX. B = 10000000"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], b = v[1];
      if (!IsWhole(a) || a < 1) return "A MUST BE AN INTEGER >0";
      if (a > 10000000) return "MAX. A = 10000000";
      if (!IsWhole(b) || b < 1) return "B MUST BE AN INTEGER >0";
      if (b - a > 100000) return "MAX. INTERVAL = 100000";
      if (b <= a) return "B MUST BE > A !";
      if (b > 10000000) return "MAX. B = 10000000";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("Text3", form.Text("Text3"),
                         toolbox::testing::desert::Sentence(static_cast<std::int64_t>(v[0]),
                                                            static_cast<std::int64_t>(v[1])));
        },
});

}  // namespace
