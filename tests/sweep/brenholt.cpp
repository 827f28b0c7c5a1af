// Every way of writing an even N in [4, 100000] as p + q with p <= q prime:
// from a sieve.
#include "oracles/brenholt.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "brenholt",
    .inputs = {{.box = "Text1", .lo = 4, .hi = 100000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE!", "N MUST BE AN EVEN NUMBER!",
                 "N MUST BE AN INTEGER EVEN NUMBER > 2"},
    .rule = [](const Values& v) -> std::string {
      const double n = v[0];
      if (n > 100000) return "NUMBER TOO LARGE!";
      if (!IsWhole(n / 2)) return "N MUST BE AN EVEN NUMBER!";
      if (!IsWhole(n) || n < 4) return "N MUST BE AN INTEGER EVEN NUMBER > 2";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::brenholt::Lines(static_cast<std::int64_t>(v[0])));
        },
});

}  // namespace
