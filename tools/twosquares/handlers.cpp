/*
 * Lists in List1 each way to write the number in Text1 as a sum of two squares, one line per pair
 * from TwoSquares.
 */
#include "tools/twosquares/handlers.h"

#include <cstdint>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/twosquares/squares.h"

namespace tools::twosquares {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  // The list empties before any check; a rejected text stays in Text1.
  List1.Clear();
  const double N = ValueOfText(Text1.Text());
  if (N > 9999999) return ShowMessage("NUMBER TOO LARGE");
  // Past this check N is whole and from 1 to 9999999, so the cast below loses nothing.
  if (Floor(N) != N || N < 1) return ShowMessage("N MUST BE INTEGER > 0");

  double found = 1;
  for (const auto& [X, Y] : TwoSquares(static_cast<std::int64_t>(N))) {
    List1.AddItem(NumberText(N) + "  =  " + NumberText(static_cast<double>(X)) + "^2 +" +
                  NumberText(static_cast<double>(Y)) + "^2");
    found = 2;
  }
  // N = 3 has no pair and ends here.
  if (found == 1) List1.AddItem("NO SOLUTION !");
}

void ClearClick(Form& Form1) { Empty(Form1, {"Text1", "List1"}); }

}  // namespace tools::twosquares
