// Primes p of [A, B] with 2p + 1 prime, A in [1, 99999999], B - A at most
// 10000: from sieves of [A, B] and [2A + 1, 2B + 1].
#include "oracles/zelphine.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// The rule picks one message by the order of its tests, and the check compares the whole of List1
// with lines computed from A and B.
const bool registered = Register({
    .tool = "zelphine",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 99999999},
               {.box = "Text2", .lo = 2, .hi = 100009999, .after = "Text1", .spans = {10000}}},
    .run = "Command1",
    .others = {"Command3"},
    .exit = "Command2",
    .messages = {"NUMBER TOO LARGE", "A MUST BE AN INTEGER > 0", "B MUST BE AN INTEGER > 0",
                 "B MUST BE > A !", "B-A  MAX. 10000"},
    .rule = [](const Values& v) -> std::string {
      const double a = v[0], b = v[1];
      // Only A has a size limit of its own. B is bounded through the gap, at most 99999999 + 10000
      // = 100009999, which is the upper end given for Text2.
      if (a > 99999999) return "NUMBER TOO LARGE";
      if (!IsWhole(a) || a < 1) return "A MUST BE AN INTEGER > 0";
      if (!IsWhole(b) || b < 1) return "B MUST BE AN INTEGER > 0";
      // Equal limits are refused too, and past this point B - A is positive, so the gap test sees
      // a true width.
      if (b <= a) return "B MUST BE > A !";
      if (b - a > 10000) return "B-A  MAX. 10000";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::zelphine::Lines(static_cast<std::int64_t>(v[0]),
                                                           static_cast<std::int64_t>(v[1])));
        },
});

}  // namespace
