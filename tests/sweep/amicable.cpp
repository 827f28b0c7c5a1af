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

using toolbox::testing::amicable::kStretches;

// The lines of each stretch's list, worked out once.
const std::vector<std::string>& Lines(int stretch) {
  static const std::vector<std::vector<std::string>> lines = [] {
    std::vector<std::vector<std::string>> all;
    for (const auto& s : kStretches)
      all.push_back(toolbox::testing::amicable::Lines(s.first, s.last));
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
    .scans = {{kStretches[0].button, [](const Form& form) { return CheckAfterScan(0, form); }},
              {kStretches[1].button, [](const Form& form) { return CheckAfterScan(1, form); }},
              {kStretches[2].button, [](const Form& form) { return CheckAfterScan(2, form); }},
              {kStretches[3].button, [](const Form& form) { return CheckAfterScan(3, form); }}},
    .others = {"Command5"},
    .exit = "Command6",
    .messages = {},
    .rule = nullptr,
    .checkOther =
        [](const std::string&, const Form& form) {
          for (const auto& s : kStretches) {
            const std::string wrong =
                Compare(std::string(s.list) + ".items after CLEAR", form.Items(s.list), {});
            if (!wrong.empty()) return wrong;
          }
          return std::string();
        },
});

}  // namespace
