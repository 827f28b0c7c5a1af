// Row N of the binomial triangle, N read as the nearest integer (ties to
// even) and a value beyond the 16-bit range held at its edge, so that 40000
// is too large and -40000 below 1: the coefficients exact, by the
// multiplicative formula, each after two blanks.
#include <algorithm>
#include <cmath>

#include "oracles/binomrow.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// nearbyint rounds ties to even in the default rounding mode.
double Row(double value) { return std::nearbyint(std::clamp(value, -32768.0, 32767.0)); }

const bool registered = Register({
    .tool = "binomrow",
    .inputs = {{.box = "txtRow", .lo = 1, .hi = 50}},
    .run = "cmdGo",
    .others = {"Command1"},
    .exit = "Command2",
    .messages = {"N MUST BE INTEGER > 0", "NUMBER TOO LARGE !"},
    .rule = [](const Values& v) -> std::string {
      if (Row(v[0]) < 1) return "N MUST BE INTEGER > 0";
      if (Row(v[0]) > 50) return "NUMBER TOO LARGE !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("txtDisp", form.Text("txtDisp"),
                         toolbox::testing::binomrow::RowText(static_cast<int>(Row(v[0]))));
        },
});

}  // namespace
