// A^B mod C for whole A, B, C of at least 1, with no upper bound: the exact
// remainder of the exact values, square and multiply on GMP integers, shown
// after one blank in full however many digits it has.
#include "oracles/exprem.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// No box has an upper bound; 2^53 is where A x C stops being exact in doubles,
// so values are spread up to it and tried beside it (texts of hundreds of
// digits and 1E999 go far beyond).
constexpr double kTwo53 = 9007199254740992;

const bool registered = Register({
    .tool = "exprem",
    .inputs = {{.box = "Text1", .lo = 1, .hi = kTwo53},
               {.box = "Text2", .lo = 1, .hi = kTwo53},
               {.box = "Text4", .lo = 1, .hi = kTwo53}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"A MUST BE INTEGER > 0", "B MUST BE INTEGER > 0", "C MUST BE INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "A MUST BE INTEGER > 0";
      if (!IsWhole(v[1]) || v[1] < 1) return "B MUST BE INTEGER > 0";
      if (!IsWhole(v[2]) || v[2] < 1) return "C MUST BE INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("Text3", form.Text("Text3"),
                         " " + toolbox::testing::exprem::PowerRemainder(v[0], v[1], v[2]));
        },
});

}  // namespace
