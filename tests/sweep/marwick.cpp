// The 3n+1 sequence of N in [1, 1000000000], numbered from 1, down to the
// first 1: every term exact on 128-bit integers, in plain digits however
// large (starts below the limit climb past 2^53).
#include "oracles/marwick.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "marwick",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 1000000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE!", "N MUST BE INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      if (v[0] > 1000000000) return "NUMBER TOO LARGE!";
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::marwick::Lines(static_cast<std::uint64_t>(v[0])));
        },
});

}  // namespace
