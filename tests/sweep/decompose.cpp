// The prime factors of N in [1, 1111111111], printed eight lines down as
// " 2 * 2 * 3 ": from the sieve's smallest factors, divided out in turn.
#include "oracle.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

std::string Product(std::int64_t n) {
  if (n == 1) return " 1 ";
  std::string text;
  while (n > 1) {
    const std::int64_t p = toolbox::testing::SmallestFactors(n, n + 1)[0];
    text += (text.empty() ? "" : "*") + Shown(p) + " ";
    n /= p;
  }
  return text;
}

const bool registered = Register({
    .tool = "decompose",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 1111111111}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE INTEGER > 0", "NUMBER TOO LARGE !"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      if (v[0] > 1111111111) return "NUMBER TOO LARGE !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          std::vector<std::string> want(8, "");
          want.push_back(Product(static_cast<std::int64_t>(v[0])));
          return Compare("Form1.printed", form.Printed(), want);
        },
});

}  // namespace
