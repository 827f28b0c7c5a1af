// Every prime of [L, U], L in [0, 1000000000], U - L at most 10000, and
// their count: from a sieve.
#include "oracles/sweeper.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// Register runs while this namespace-scope constant is initialized, so the entry is set up without
// an explicit call. The rule yields the message for the first broken limit, or an empty string
// when none is; the check likewise yields an empty string for a match, else the first mismatch.
const bool registered = Register({
    .tool = "sweeper",
    .inputs = {{.box = "Text1", .lo = 0, .hi = 1000000000},
               {.box = "Text2", .lo = 1, .hi = 1000010000, .after = "Text1", .spans = {10000}}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"LOWER LIMIT MUST BE AN INTEGER > = 0", "UPPER LIMIT MUST BE AN INTEGER > 0",
                 "INTERVAL TOO LARGE !", "NUMBER TO LARGE !",
                 "UPPER LIMIT MUST BE > LOWER LIMIT !"},
    .rule = [](const Values& v) -> std::string {
      const double l = v[0], u = v[1];
      if (!IsWhole(l) || l < 0) return "LOWER LIMIT MUST BE AN INTEGER > = 0";
      if (!IsWhole(u) || u < 1) return "UPPER LIMIT MUST BE AN INTEGER > 0";
      // A gap of exactly 10000 passes. This runs before the size test, so L = 1000000001 with U =
      // 1000020000 gives this message.
      if (u - l > 10000) return "INTERVAL TOO LARGE !";
      if (l > 1000000000) return "NUMBER TO LARGE !";
      // Reversed limits get this far because their difference is negative: 20000 and 5 give
      // -19995.
      if (u <= l) return "UPPER LIMIT MUST BE > LOWER LIMIT !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const std::vector<std::string> want = toolbox::testing::sweeper::Lines(
              static_cast<std::int64_t>(v[0]), static_cast<std::int64_t>(v[1]));
          const std::string wrong = Compare("List1.items", form.Items("List1"), want);
          if (!wrong.empty()) return wrong;
          return Compare("Text3", form.Text("Text3"), std::to_string(want.size()));
        },
});

}  // namespace
