// Euclid's triple of whole M > N >= 1, one line A^2 = B^2 + C^2 in List1:
// A = M^2 + N^2, B = M^2 - N^2, C = 2MN, every term exact in plain digits for
// any M a number value holds (up to about 1.8E308), where double arithmetic
// would round from 2^53 on and overflow near 1E154. The oracle multiplies the
// exact decimal digits of M and N (GMP gives them) by hand.
#include <cfloat>

#include "oracles/exact_digits.h"
#include "oracles/hypoten.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
using toolbox::testing::ExactDigits;
namespace hypoten = toolbox::testing::hypoten;

// N comes first so that M can be drawn above it: from N + 1 (and N itself,
// which fails) up to distances that reach the top of the number range. N is
// spread up to 1E18, where the spacing of doubles passes 1 (2^53 lies
// inside); long texts and 1E308 take both boxes further.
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
    .messages = {"M MUST BE INTEGER > 0", "N MUST BE < M", "N MUST BE INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      const double n = v[0], m = v[1];
      if (!IsWhole(m) || m < 1) return "M MUST BE INTEGER > 0";
      if (n >= m) return "N MUST BE < M";
      if (!IsWhole(n) || n < 1) return "N MUST BE INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const auto t = hypoten::EuclidTriple(ExactDigits(v[1]), ExactDigits(v[0]));
          return Compare("List1.items", form.Items("List1"), {hypoten::Line(t)});
        },
});

}  // namespace
