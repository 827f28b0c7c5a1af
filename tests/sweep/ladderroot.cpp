// The continued fraction of the square root of a squarefree S in
// [2, 1000000]: a0 and one full period, up to the first quotient 2 a0, one
// line each, " a", the index, the gap (eight blanks up to index 9, six from
// 10 on), "=", five blanks and the quotient. Squarefree from the prime
// factors, the quotients from Euclid's algorithm on decimal bounds of the
// root.
#include "oracles/ladderroot.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "ladderroot",
    .inputs = {{.box = "Text1", .lo = 2, .hi = 1000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"S MUST BE AN INTEGER >1", "NUMBER TOO LARGE !", "S MUST BE SQUAREFREE"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 2) return "S MUST BE AN INTEGER >1";
      if (v[0] > 1000000) return "NUMBER TOO LARGE !";
      if (!toolbox::testing::ladderroot::IsSquarefree(static_cast<std::int64_t>(v[0])))
        return "S MUST BE SQUAREFREE";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         toolbox::testing::ladderroot::Lines(static_cast<std::int64_t>(v[0])));
        },
});

}  // namespace
