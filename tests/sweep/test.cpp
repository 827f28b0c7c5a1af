// The primality test: N in [2, 9999999999]; its smallest divisor from a sieve.
#include "oracles/test.h"
#include "oracle.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// The rule settles which message applies; the check derives the expected verdict from N alone and
// compares it with Text2.
const bool registered = Register({
    .tool = "test",
    .inputs = {{.box = "Text1", .lo = 2, .hi = 9999999999}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE", "N MUST BE AN INTEGER > = 2"},
    .rule = [](const Values& v) -> std::string {
      // Size is tested before wholeness, so 10000000000.5 is reported as too large.
      if (v[0] > 9999999999) return "NUMBER TOO LARGE";
      if (!IsWhole(v[0]) || v[0] < 2) return "N MUST BE AN INTEGER > = 2";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const auto n = static_cast<std::int64_t>(v[0]);
          // The range from n to n + 1 excludes its end, so element 0 is the entry for n itself.
          return Compare(
              "Text2", form.Text("Text2"),
              toolbox::testing::test::Verdict(n, toolbox::testing::SmallestFactors(n, n + 1)[0]));
        },
});

}  // namespace
