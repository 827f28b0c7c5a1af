#include "tools/rootratio/handlers.h"

#include "forms/form.h"
#include "runtime/runtime.h"

namespace tools::rootratio {

using namespace toolbox;

// The numerators and denominators stay whole numbers of at most 12 digits,
// exact as doubles; each quotient, shown to 15 significant digits, is the
// exact fraction rounded to 15 digits.
void RunClick(Form& Form1) {
  Form1.Cls();
  for (int line = 0; line < 11; ++line) Form1.Print();  // below the labels
  double a = 1, b = 1;
  int counter = 0;
  while (true) {
    Form1.Print({"  ", a, "/", b, Tab{45}, " = ", Tab{50}, a / b, ""});
    counter = counter + 1;
    if (counter == 30) break;
    const double next = a + 2 * b;
    b = a + b;
    a = next;
  }
}

void ClearClick(Form& Form1) { Form1.Cls(); }

}  // namespace tools::rootratio
