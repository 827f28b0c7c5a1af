// Euclid's triple of whole M > N >= 1, one line A^2 = B^2 + C^2 in List1:
// A = M^2 + N^2, B = M^2 - N^2, C = 2MN, every term exact in plain digits for
// the exact numbers typed, M up to 1000 digits, where double arithmetic would
// round from 2^53 on and overflow near 1E154. The oracle reads the texts on
// GMP rationals and multiplies the digits by hand.
#include <cfloat>

#include "oracles/hypoten.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using toolbox::testing::hypoten::TypedRun;

// N comes first so that M can be drawn above it: from N + 1 (and N itself,
// which fails) up to distances that reach the top of the number range. N is
// spread up to 1E18, where the spacing of doubles passes 1 (2^53 lies
// inside); long texts, 1E308 and 1E999 take both boxes further, beyond the
// bound of 1000 digits too.
const bool registered = Register({
    .tool = "hypoten",
    .inputs = {{.box = "Text2", .lo = 1, .hi = 1e18},
               {.box = "Text1",
                .lo = 1,
                .hi = DBL_MAX,
                .after = "Text2",
                .spans = {1, 2, 1000, 1e9, 1e17, 1e77, 1e154, 1e300}}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"M MUST BE INTEGER > 0", "M MUST HAVE AT MOST 1000 DIGITS", "N MUST BE < M",
                 "N MUST BE INTEGER > 0"},
    .typedRule = [](const Typed& t) { return TypedRun(t[1], t[0]).message; },
    .typedCheck =
        [](const Typed& t, const Form& form) {
          return Compare("List1.items", form.Items("List1"), TypedRun(t[1], t[0]).items);
        },
});

}  // namespace
