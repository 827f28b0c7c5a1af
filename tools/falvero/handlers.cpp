/*
 * Lists 73 numbered terms of a series in which each term from the third on is the sum of the two
 * before it.
 */
#include "tools/falvero/handlers.h"

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::falvero {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& List1 = Form1.Get<ListBox>("List1");

  std::uint64_t previous = 1, current = 1;
  int k = 1;
  List1.AddItem(std::string("  ") + "1)" + "        " + "1");
  List1.AddItem(std::string("  ") + "2)" + "        " + "1");
  std::string spacer = "       ";
  while (true) {
    const std::uint64_t next = previous + current;
    // Term 10 comes at k = 8: its number has a second digit, which the shorter gap makes up for.
    if (k > 7) spacer = "     ";
    List1.AddItem(" " + NumberText(k + 2) + ")" + spacer + WholeNumberText(next));
    k = k + 1;
    // k has already moved on, so the last line written is term 71 + 2 = 73.
    if (k == 72) break;
    previous = current;
    current = next;
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"List1"}); }

}  // namespace tools::falvero
