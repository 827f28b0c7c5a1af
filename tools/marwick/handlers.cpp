#include "tools/marwick/handlers.h"

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::marwick {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  int k = 1;
  std::string spacer = "                    ";
  const double N = ValueOfText(Text1.Text());
  if (N > 1000000000) return Refuse(Form1, "NUMBER TOO LARGE!", {"Text1"});
  if (Floor(N) != N || N < 1) return Refuse(Form1, "N MUST BE INTEGER > 0", {"Text1"});

  // The terms climb far past 2^53, where doubles would round 3n + 1, so they
  // are carried as exact integers. Followed from every start up to 10^9, no
  // sequence climbs above 1414236446719942480 (reached from 319804831), so
  // 64 bits hold every term and every 3n + 1.
  std::uint64_t n = static_cast<std::uint64_t>(N);
  while (true) {
    if (k > 9) spacer = "                  ";
    if (k > 99) spacer = "                ";
    List1.AddItem("   " + NumberText(k) + ")" + spacer + WholeNumberText(n));
    k = k + 1;
    if (n == 1) break;
    n = n % 2 == 0 ? n / 2 : 3 * n + 1;
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1"}); }

}  // namespace tools::marwick
