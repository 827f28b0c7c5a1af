// The least quadratic non-residue and the least primitive root of an odd
// prime.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/least/handlers.h"

namespace tools::least {

using namespace toolbox;
using namespace toolbox::table;

// The table is built on the first call and kept for later ones. The button numbers do not follow
// the usual run, clear, exit order: Command1 fills the prime list, Command2 runs, Command3 exits
// and Command4 clears, so each Click must stay with its caption. RunClick reads P from Text1 and
// writes the non-residue to Text2 and the primitive root to Text3; PrimeListClick fills List1. Tab
// positions 0 to 12 are each used once, with "P =" and the two result labels directly before their
// boxes. The labels repeat the form's dark background and take white text to be readable on it.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "least",
      .title = "least",
      .form = {
          .caption = "Least quadr. non res. and least prim. root",
          .left = 60, .top = 390, .width = 9360, .height = 4950,
          .backColor = 0x00004000,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              TextBox("Text3").At(2880, 4080).Size(1335, 615).BackColor(0x00C0FFFF).TabIndex(12)
                  .SpokenFromForm("LEAST PRIMITIVE ROOT ="),
              TextBox("Text2").At(2880, 2880).Size(1335, 615).BackColor(0x00C0FFFF).TabIndex(10)
                  .SpokenFromForm("LEAST QUADRATIC NON RESIDUE ="),
              CommandButton("Command4", "CLEAR").At(3240, 1680).Size(1095, 615).TabIndex(8)
                  .Click(ClearClick),
              CommandButton("Command3", "EXIT").At(4440, 1680).Size(975, 615).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "RUN").At(2040, 1680).Size(1095, 615).TabIndex(6)
                  .Click(RunClick),
              TextBox("Text1").At(600, 1680).Size(1335, 615).BackColor(0x00C0FFFF).TabIndex(5)
                  .SpokenFromForm("P ="),
              ListBox("List1").At(5640, 1080).Size(3495, 3660).BackColor(0x00C0FFFF).TabIndex(3)
                  .SpokenAfter("Command1").SpokenFromForm("CLICK FOR PRIME NUMBERS"),
              CommandButton("Command1", "CLICK FOR PRIME NUMBERS").At(5640, 120).Size(3495, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(2).Click(PrimeListClick),
              Label("Label5", "LEAST PRIMITIVE ROOT =").At(120, 4080).Size(2295, 615)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(11),
              Label("Label4", "LEAST QUADRATIC NON RESIDUE =").At(120, 2880).Size(2535, 735)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(9),
              Label("Label3", "P =").At(120, 1800).Size(495, 255)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(4),
              Label("Label2", "LEAST QUADRATIC NON RESIDUE AND LEAST PRIMITIVE ROOT OF A PRIME "
                              "NUMBER :")
                  .At(120, 600).Size(5175, 975).BackColor(0x00004000).ForeColor(0x00FFFFFF)
                  .TabIndex(1),
              Label("Label1", Credit(",   ", "APRIL 19, 2010")).At(120, 120).Size(4935, 375)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::least
