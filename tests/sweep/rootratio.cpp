// The first 30 fractions a/b converging to the square root of 2, printed on
// the form below 11 empty lines: a/b from the powers of 1 + sqrt 2, " = " at
// column 45 and the quotient rounded exactly to 15 significant digits at
// column 50, each number printed with a blank before and after. RUN starts
// from an erased form, so the form holds one table however often it ran.
#include "oracles/rootratio.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "rootratio",
    .inputs = {},
    .run = "Command1",
    .others = {"Command3"},
    .exit = "Command2",
    .messages = {},
    .rule = [](const Values&) -> std::string { return ""; },
    .check =
        [](const Values&, const Form& form) {
          return Compare("Form1.printed", form.Printed(), toolbox::testing::rootratio::Table());
        },
    .checkOther =
        [](const std::string&, const Form& form) {
          return Compare("Form1.printed after CLEAR", form.Printed(), {});
        },
});

}  // namespace
