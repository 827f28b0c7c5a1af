// The prime factors of N in [1, 1111111111], printed eight lines down as
// " 2 * 2 * 3 ": by dividing out the sieve's primes up to the root of the
// bound.
#include "oracles/decompose.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "decompose",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 1111111111}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE INTEGER > 0", "NUMBER TOO LARGE !"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      if (v[0] > 1111111111) return "NUMBER TOO LARGE !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("Form1.printed", form.Printed(),
                         toolbox::testing::decompose::Printed(static_cast<std::int64_t>(v[0])));
        },
});

}  // namespace
