// The proper divisors of N in [1, 9999999], listed after two blanks, their
// count and their sum: from the divisor pairs up to the root of N.
#include "oracles/divisors.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "divisors",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 9999999}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE AN INTEGER > 0", "NUMBER TOO LARGE"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE AN INTEGER > 0";
      if (v[0] > 9999999) return "NUMBER TOO LARGE";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const auto want = toolbox::testing::divisors::Answer(static_cast<std::int64_t>(v[0]));
          std::string wrong = Compare("List1.items", form.Items("List1"), want.items);
          if (wrong.empty()) wrong = Compare("Text2", form.Text("Text2"), want.count);
          if (wrong.empty()) wrong = Compare("Text3", form.Text("Text3"), want.sum);
          return wrong;
        },
});

}  // namespace
