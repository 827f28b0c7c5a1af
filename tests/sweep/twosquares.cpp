// N = X^2 + Y^2 for N in [1, 9999999], 1 <= X <= Y, one line a pair in
// increasing X, or "NO SOLUTION !". A rejected text stays in Text1. Below
// 2^20 the lines come from a table of every sum of two squares; above it, from
// the number of pairs that the divisors of N give, each listed pair checked
// to be a pair of N, in increasing X.
#include <cstdio>

#include "oracles/twosquares.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;
namespace twosquares = toolbox::testing::twosquares;

constexpr std::int64_t kTable = 1 << 20;

std::string Line(std::int64_t n, std::int64_t x, std::int64_t y) {
  return Shown(n) + "  =  " + Shown(x) + "^2 +" + Shown(y) + "^2";
}

// The list for n >= kTable: as many lines as n has pairs, each the line of a
// pair of n, X rising from line to line (which makes them the pairs of n, in
// order).
std::string CheckByCount(std::int64_t n, const std::vector<std::string>& items) {
  const std::int64_t count = twosquares::PairCount(n);
  if (count == 0) return Compare("List1.items", items, {"NO SOLUTION !"});
  if (static_cast<std::int64_t>(items.size()) != count) {
    return "List1 has " + std::to_string(items.size()) + " lines, not " + std::to_string(count);
  }
  long long previous = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    long long shownN = 0, x = 0, y = 0;
    const std::string what = "List1.items[" + std::to_string(i) + "]";
    if (std::sscanf(items[i].c_str(), "%lld = %lld^2 +%lld^2", &shownN, &x, &y) != 3 ||
        shownN != n || x <= previous || x > y || x * x + y * y != n) {
      return what + " is \"" + items[i] + "\", not a new pair of" + Shown(n);
    }
    if (const std::string wrong = Compare(what, items[i], Line(n, x, y)); !wrong.empty())
      return wrong;
    previous = x;
  }
  return "";
}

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
          if (n >= kTable) return CheckByCount(n, items);
          std::vector<std::string> lines;
          for (const auto& [x, y] : table[n]) lines.push_back(Line(n, x, y));
          if (lines.empty()) lines.push_back("NO SOLUTION !");
          return Compare("List1.items", items, lines);
        },
});

}  // namespace
