// N = X^2 + Y^2 for N in [1, 9999999], 1 <= X <= Y, one line a pair in
// increasing X, or "NO SOLUTION !". A rejected text stays in Text1. Below
// 2^20 the lines come from a table of every sum of two squares; above it, from
// the number of pairs that the divisors of N give, each listed pair checked
// to be a pair of N, in increasing X.
#include "oracles/twosquares.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
namespace twosquares = toolbox::testing::twosquares;

constexpr std::int64_t kTable = 1 << 20;

const bool registered = Register({
    .tool = "twosquares",
    .inputs = {{.box = "Text1", .lo = 1, .hi = 9999999}},
    .run = "Command1",
    .others = {"Command2"},
    .exit = "Command3",
    .messages = {"NUMBER TOO LARGE", "N MUST BE INTEGER > 0"},
    .rule = [](const Values& v) -> std::string {
      if (v[0] > 9999999) return "NUMBER TOO LARGE";
      if (!IsWhole(v[0]) || v[0] < 1) return "N MUST BE INTEGER > 0";
      return "";
    },
    .check =
        [](const Values& v, const Form& form) {
          static const std::vector<std::vector<twosquares::Pair>> table =
              twosquares::PairTable(kTable - 1);
          const auto n = static_cast<std::int64_t>(v[0]);
          const std::vector<std::string>& items = form.Items("List1");
          if (n >= kTable) return twosquares::AgainstCount(n, items);
          return Compare("List1.items", items, twosquares::Lines(n, table[n]));
        },
});

}  // namespace
