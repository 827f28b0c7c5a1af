// Twenty twin-prime pairs from N on, N in [1, 99000000]: from a sieve.
#include "oracles/pairscan.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "pairscan",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 99000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE INTEGER > 0", "NUMBER TOO LARGE !"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      if (v[0] > 99000000) return "NUMBER TOO LARGE !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          // The 200000 numbers from N on hold twenty twin pairs wherever N lies.
          const auto n = static_cast<std::int64_t>(v[0]);
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::pairscan::Twins(n, n + 200002).LinesFrom(n));
        },
});

}  // namespace
