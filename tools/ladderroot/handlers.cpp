#include "tools/ladderroot/handlers.h"

#include <string>

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::ladderroot {

using namespace toolbox;

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& List1 = Form1.Get<ListBox>("List1");

  List1.Clear();
  double n = 0;
  std::string spacer = "   ";
  const double S = ValueOfText(Text1.Text());
  if (Floor(S) != S || S < 2) return Refuse(Form1, "S MUST BE AN INTEGER >1", {"Text1"});
  if (S > 1000000) return Refuse(Form1, "NUMBER TOO LARGE !", {"Text1"});
  // A perfect square is caught too, by i = a0.
  const double a0 = Floor(SquareRoot(S));
  for (const double i : CountedLoop(2, a0)) {
    if (Floor(S / (i * i)) == S / (i * i)) return Refuse(Form1, "S MUST BE SQUAREFREE", {"Text1"});
  }

  // The quotients of the square root by the recurrence on (m, d). With S up
  // to 10^6 every value stays a whole number below 2 * 10^6, so the doubles
  // are exact and the division by d always leaves no remainder.
  double m = 0, d = 1, a = a0;
  while (true) {
    if (n > 9) spacer = " ";
    List1.AddItem(" a" + NumberText(n) + spacer + "     =    " + NumberText(a));
    n = n + 1;
    if (a == 2 * a0) break;  // the period is complete
    m = a * d - m;
    d = (S - m * m) / d;
    a = Floor((a0 + m) / d);
  }
}

void ClearClick(Form& Form1) {
  Form1.Get<TextBox>("Text1").SetText("");
  Form1.Get<ListBox>("List1").Clear();
}

void ExitClick(Form&) { EndProgram(); }

}  // namespace tools::ladderroot
