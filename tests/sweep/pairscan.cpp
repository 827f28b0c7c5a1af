// Twenty twin-prime pairs from N on, N in [1, 99000000]: from a sieve.
#include "oracle.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

std::vector<std::string> Pairs(std::int64_t n) {
  std::vector<std::string> pairs;
  const std::int64_t from = std::max<std::int64_t>(n, 2);
  const std::vector<bool> prime = toolbox::testing::Primality(from, from + 200002);
  for (std::int64_t k = from; pairs.size() < 20 && k < from + 200000; ++k) {
    if (prime[k - from] && prime[k + 2 - from])
      pairs.push_back("  " + Shown(k) + "     " + Shown(k + 2));
  }
  return pairs;
}

const bool registered = Register({
    .tool = "pairscan",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 99000000}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"N MUST BE INTEGER > 0", "NUMBER TOO LARGE !"},
    .rule = [](const Values& v) -> std::string {
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      if (v[0] > 99000000) return "NUMBER TOO LARGE !";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          return Compare("List1.items", form.Items("List1"),
                         Pairs(static_cast<std::int64_t>(v[0])));
        },
});

}  // namespace
