// The amicable numbers below 100000, four fixed stretches each scanned into
// its own list: a line for every amicable A of the stretch named by the
// button's caption, with its partner, from aliquot sums taken from the
// factorisation by the sieve. A list is only ever empty or complete, and a
// scan rebuilds its own list without touching the other three.
#include <cstdint>

#include "oracles/amicable.h"
#include "sweep/sweep.h"

namespace {

using namespace toolbox::sweep;

struct Stretch {
  const char* list;
  std::int64_t first, last;  // the range that the caption names
};

// The captions' ranges, not the shorter stretches the scans walk: no amicable
// number lies from 20001 to 60000 or from 90001 to 99999, so each list must
// still hold every amicable number its caption names.
constexpr Stretch kStretches[] = {
    {"List1", 1, 9999}, {"List2", 10001, 19999}, {"List3", 20001, 69999}, {"List4", 70001, 99999}};

const std::vector<std::string>& Lines(int stretch) {
  static const std::vector<std::vector<std::string>> lines = [] {
    std::vector<std::vector<std::string>> all;
    for (const Stretch& s : kStretches) {
      std::vector<std::string> list;
      for (const auto& [a, b] : toolbox::testing::amicable::AmicableNumbers(s.first, s.last))
        list.push_back(Shown(a) + "      " + Shown(b));
      all.push_back(list);
    }
    return all;
  }();
  return lines[stretch];
}

// After the scan of stretch `scanned`: its list complete, every other list
// empty or complete.
std::string CheckAfterScan(int scanned, const Form& form) {
  for (int s = 0; s < 4; ++s) {
    const std::vector<std::string>& items = form.Items(kStretches[s].list);
    if (s != scanned && items.empty()) continue;
    const std::string wrong = Compare(std::string(kStretches[s].list) + ".items", items, Lines(s));
    if (!wrong.empty()) return wrong;
  }
  return "";
}

const bool registered = Register({
    .tool = "amicable",
    .inputs = {},
    .run = "",
    .scans = {{"Command1", [](const Form& form) { return CheckAfterScan(0, form); }},
              {"Command2", [](const Form& form) { return CheckAfterScan(1, form); }},
              {"Command3", [](const Form& form) { return CheckAfterScan(2, form); }},
              {"Command4", [](const Form& form) { return CheckAfterScan(3, form); }}},
    .others = {"Command5"},
    .exit = "Command6",
    .messages = {},
    .rule = nullptr,
    .checkOther =
        [](const std::string&, const Form& form) {
          for (const Stretch& s : kStretches) {
            const std::string wrong =
                Compare(std::string(s.list) + ".items after CLEAR", form.Items(s.list), {});
            if (!wrong.empty()) return wrong;
          }
          return std::string();
        },
});

}  // namespace
