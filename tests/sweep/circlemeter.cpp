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

// How many decimals the tool prints for N: the limbs go in groups of three,
// twelve decimals for each group but the last, which prints one limb.
std::size_t DecimalCount(long n) {
  const long limbs = (n + 8) / 4 + 1, groups = limbs / 3;
  return static_cast<std::size_t>(12 * (groups - 1) + 4);
}

std::vector<std::string> DigitLines(long n) {
  static const std::string decimals = toolbox::testing::circlemeter::PiDecimals(10001);
  const std::size_t count = DecimalCount(n);
  const std::string digits = toolbox::testing::circlemeter::RoundDecimals(decimals, count);
  std::vector<std::string> lines = {" pi ~ 3. ..."};
  std::string line = " ";
  for (std::size_t i = 0; i + 4 < count; i += 3) {
    line += digits.substr(i, 3) + " ";
    if ((i + 3) % 60 == 0) lines.push_back(line), line = " ";
  }
  lines.push_back(line + digits.substr(count - 4, 3) + " " + digits.substr(count - 1));
  lines.push_back("");
  return lines;
}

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
          const long n = static_cast<long>(v[0]);
          std::string wrong = Compare("Text1", form.Text("Text1"), std::to_string(n));
          std::vector<std::string> printed = form.Printed("Picture1");
          if (wrong.empty() && !printed.empty()) {
            const std::string time = printed.back();
            printed.pop_back();
            if (!time.starts_with(" Computation time: ") || !time.ends_with(" seconds"))
              wrong = "the last line of Picture1 is \"" + time + "\", not the time";
          }
          if (wrong.empty()) wrong = Compare("Picture1.printed", printed, DigitLines(n));
          if (wrong.empty()) wrong = Compare("Picture2.printed", form.Printed("Picture2"), {});
          return wrong;
        },
});

}  // namespace
