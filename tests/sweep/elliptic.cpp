// K = A^2 - B^3 for K in [1, 100000], A from 1 to L in [1, 1000000], B >= 1:
// one line a solution in increasing A, or the line of no solution up to L,
// then " " and " DONE !". The solutions come from a search over B for the
// cubes that K lifts to a square within L^2.
#include "oracles/elliptic.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "elliptic",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 100000}, {.box = "Text2", .lo = 1, .hi = 1000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"K MUST BE AN INTEGER > 0", "K TOO LARGE", "L MAX. = 1000000",
                 "L MUST BE AN INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      const double k = v[0], l = v[1];
      if (!IsWhole(k) || k < 1) return "K MUST BE AN INTEGER > 0";
      if (k > 100000) return "K TOO LARGE";
      if (l > 1000000) return "L MAX. = 1000000";
      if (!IsWhole(l) || l < 1) return "L MUST BE AN INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::elliptic::Lines(static_cast<std::int64_t>(v[0]),
                                                           static_cast<std::int64_t>(v[1])));
        },
});

}  // namespace
