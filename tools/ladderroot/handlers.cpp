/*
 * Checks the S typed in and lists the partial quotients of its square root, numbered from a0 to
 * the end of the first period.
 */
#include "tools/ladderroot/handlers.h"

#include <cstdint>
#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/ladderroot/continued_fraction.h"

namespace tools::ladderroot {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  const double S = ValueOfText(Text1.Text());
  if (Floor(S) != S || S < 2) return Refuse(Form1, "S MUST BE AN INTEGER >1", {"Text1"});
  if (S > 1000000) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});
  // Every i from 2 to the root is tried, so a perfect square is caught too.
  const auto s = static_cast<std::int64_t>(S);
  // RootQuotients depends on this check: for a perfect square such as 4 its d becomes 0 and the
  // next step divides by it.
  if (HasSquareFactor(s)) return Refuse(Form1, "S MUST BE SQUAREFREE", {"Text1"});

  double n = 0;
  std::string spacer = "   ";
  for (const std::int64_t a : RootQuotients(s)) {
    if (n > 9) spacer = " ";
    List1.AddItem(" a" + NumberText(n) + spacer + "     =    " +
                  NumberText(static_cast<double>(a)));
    n = n + 1;
  }
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1"}); }

}  // namespace tools::ladderroot
