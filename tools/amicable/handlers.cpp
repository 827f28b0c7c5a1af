#include "tools/amicable/handlers.h"

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/amicable/amicable_scan.h"

namespace tools::amicable {

using namespace toolbox;

namespace {

// One scan: empties its list, then lists every amicable A of its stretch with
// its partner. Both members of a pair inside the stretch give a line each.
// Divisor sums from a sieve are the sums that trial division by the pairs of
// divisors up to the root finds, so the lines are the same.
void Scan(Form& Form1, const std::string& list, std::uint32_t firstA, std::uint32_t lastA) {
  auto& List = Form1.Get<ListBox>(list);
  List.Clear();
  for (const Amicable& pair : AmicableNumbers(firstA, lastA)) {
    List.AddItem(NumberText(pair.number) + "      " + NumberText(pair.partner));
  }
}

}  // namespace

void Scan1Click(Form& Form1) { Scan(Form1, "List1", 1, 10000); }
void Scan2Click(Form& Form1) { Scan(Form1, "List2", 10001, 20000); }
// No amicable number lies from 20001 to 60000, nor from 90001 to 99999: the
// last two stretches are shorter than their captions and list the same lines.
void Scan3Click(Form& Form1) { Scan(Form1, "List3", 60001, 70000); }
void Scan4Click(Form& Form1) { Scan(Form1, "List4", 70001, 90000); }

void ClearClick(Form& Form1) { Empty(Form1, {"List1", "List2", "List3", "List4"}); }

}  // namespace tools::amicable
