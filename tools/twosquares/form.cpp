// Sums of two squares: every way of writing N as X^2 + Y^2 with 0 < X <= Y.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/twosquares/handlers.h"

namespace tools::twosquares {

using namespace toolbox;
using namespace toolbox::table;

// The description is a function-local static: it is built on the first call, and every call
// returns a reference to that same object. The control names are keys, not decoration: RunClick
// fetches Text1 and List1 by these strings and ClearClick empties them by the same strings, so a
// rename here has to be made in the handlers too. Each label repeats the form's back colour by
// value, so a new form colour means changing all three labels. Tab indexes run from 0 to 7 without
// a gap.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "twosquares",
      .title = "twosquares",
      .form = {
          .caption = " N  =  X^2 + Y^2",
          .left = 60, .top = 390, .width = 5460, .height = 6270,
          .backColor = 0x0000FFFF,
          .font = MsSansSerif(13.5, kRegular),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E X I T").At(2880, 5400).Size(2415, 615).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(120, 5400).Size(2415, 615).TabIndex(6)
                  .Click(ClearClick),
              CommandButton("Command1", "R  U  N").At(3120, 1920).Size(2175, 615).TabIndex(5)
                  .Click(RunClick),
              ListBox("List1").At(120, 3120).Size(5175, 1860).TabIndex(4)
                  .SpokenFromForm("EQUATION N = X^2 + Y^2 N, X, Y INTEGERS :"),
              TextBox("Text1").At(840, 1920).Size(1935, 615).TabIndex(3).SpokenFromForm("N ="),
              Label("Label3", "N = ").At(120, 2040).Size(615, 375).BackColor(0x0000FFFF)
                  .TabIndex(2),
              Label("Label2", "EQUATION   N  =  X^2 + Y^2 N, X, Y  INTEGERS :").At(120, 840)
                  .Size(3855, 735).BackColor(0x0000FFFF).TabIndex(1),
              Label("Label1", Credit("   ", "MARCH 20, 2010")).At(120, 240).Size(5295, 375)
                  .BackColor(0x0000FFFF).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::twosquares
