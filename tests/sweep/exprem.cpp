// A^B mod C for whole A, B, C of at least 1 and at most 1000 digits: the
// exact remainder of the exact numbers typed (not of the doubles nearest to
// them), square and multiply on GMP integers, shown after one blank in full
// however many digits it has.
#include "oracles/exprem.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using toolbox::testing::exprem::TypedRun;

// Values are spread up to 2^53, where A x C stops being exact in doubles, and
// tried beside it; texts of hundreds and thousands of digits, points past
// 2^53 and 1E999 go far beyond, to the bound of 1000 digits and over it.
constexpr double kTwo53 = 9007199254740992;

const bool registered = Register({
    .tool = "exprem",
    .inputs = {{.box = "Text1", .lo = 1, .hi = kTwo53},
               {.box = "Text2", .lo = 1, .hi = kTwo53},
               {.box = "Text4", .lo = 1, .hi = kTwo53}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"A MUST BE INTEGER > 0", "B MUST BE INTEGER > 0", "C MUST BE INTEGER > 0",
                 "A MUST HAVE AT MOST 1000 DIGITS", "B MUST HAVE AT MOST 1000 DIGITS",
                 "C MUST HAVE AT MOST 1000 DIGITS"},
    .typedRule = [](const Typed& t) { return TypedRun(t[0], t[1], t[2]).message; },
    .typedCheck =
        [](const Typed& t, const Form& form) {
          return Compare("Text3", form.Text("Text3"), TypedRun(t[0], t[1], t[2]).text3);
        },
});

}  // namespace
