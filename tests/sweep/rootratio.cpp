// The first 30 fractions a/b converging to the square root of 2, printed on
// the form below 11 empty lines: a/b from the powers of 1 + sqrt 2, " = " at
// column 45 and the quotient rounded exactly to 15 significant digits at
// column 50, each number printed with a blank before and after. RUN starts
// from an erased form, so the form holds one table however often it ran.
#include "oracles/rootratio.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

// The text padded with blanks up to column `column` (columns from 1).
std::string ToColumn(std::string text, std::size_t column) {
  if (text.size() < column - 1) text.resize(column - 1, ' ');
  return text;
}

const std::vector<std::string>& Table() {
  static const std::vector<std::string> table = [] {
    using namespace toolbox::testing::rootratio;
    std::vector<std::string> lines(11, "");
    for (int k = 1; k <= 30; ++k) {
      const auto [a, b] = Fraction(k);
      const std::string fraction = "  " + Shown(a) + " /" + Shown(b) + " ";
      lines.push_back(ToColumn(ToColumn(fraction, 45) + " = ", 50) + " " + QuotientText(a, b) +
                      " ");
    }
    return lines;
  }();
  return table;
}

const bool registered = Register({
    .tool = "rootratio",
    .inputs = {},
    .run = "Command1",
    .others = {"Command3"},
    .exit = "Command2",
    .messages = {},
    .rule = [](const Values&) -> std::string { return ""; },
    .check = [](const Values&,
                const Form& form) { return Compare("Form1.printed", form.Printed(), Table()); },
    .checkOther =
        [](const std::string&, const Form& form) {
          return Compare("Form1.printed after CLEAR", form.Printed(), {});
        },
});

}  // namespace
