// Digits of pi for N in [1, 10000], printed into Picture1: " pi ~ 3. ...",
// then 12 (G - 1) + 4 decimals (G = floor(M / 3), M = floor((N + 8) / 4) + 1)
// rounded on the digit after the last, in groups of three each followed by a
// blank, 60 to a line, every line led by a blank and the last four shown as
// "ddd d"; an empty line, and the time the sum took, which varies and is
// checked by its words only. Text1 shows the number that was read. The
// decimals come from another arctangent formula on GMP integers.
#include "oracles/circlemeter.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

const bool registered = Register({
    .tool = "circlemeter",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 10000}},
    .run = "Command1",
    .others = {"Command3"},
    .exit = "Command2",
    .messages = {"INPUT AN INTEGER > 0 !", "NUMBER OF DIGITS MAX. 10000"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "INPUT AN INTEGER > 0 !";
      if (v[0] > 10000) return "NUMBER OF DIGITS MAX. 10000";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          const int n = static_cast<int>(v[0]);
          std::string wrong = Compare("Text1", form.Text("Text1"), std::to_string(n));
          std::vector<std::string> printed = form.Printed("Picture1");
          if (wrong.empty() && !printed.empty()) {
            const std::string time = printed.back();
            printed.pop_back();
            if (!time.starts_with(" Computation time: ") || !time.ends_with(" seconds"))
              wrong = "the last line of Picture1 is \"" + time + "\", not the time";
          }
          if (wrong.empty()) {
            wrong =
                Compare("Picture1.printed", printed, toolbox::testing::circlemeter::DigitLines(n));
          }
          if (wrong.empty()) wrong = Compare("Picture2.printed", form.Printed("Picture2"), {});
          return wrong;
        },
});

}  // namespace
