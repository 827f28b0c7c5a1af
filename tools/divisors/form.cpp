// Proper divisors: every divisor of N smaller than N, their number and sum.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/divisors/handlers.h"

namespace tools::divisors {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Lays out the divisor form and connects it to its handlers. RunClick empties List1, checks Text1,
// then fills the list in increasing order while it counts and adds, and writes the count to Text2
// and the sum to Text3 after the last row. For N = 12 the list shows 1, 2, 3, 4, 6, with 5 and 16
// in the boxes; for N = 1 it stays empty and both boxes show 0. In the colours blue is the third
// byte from the right, so 0x00800000 is a half-strength blue.
constexpr Colour kNavy = 0x00800000;
constexpr Colour kWhite = 0x00FFFFFF;
}  // namespace

// The description is made on the first call, and later calls return the same object. Text2 and
// Text3 are results, not inputs: RunClick reads Text1 alone, while ClearClick empties the three
// boxes and the list, all found by the names given here.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "divisors",
      .title = "divisors",
      .form = {
          .caption = " DIVISORS",
          .left = 60, .top = 390, .width = 5625, .height = 8775,
          .backColor = kNavy, .foreColor = kWhite,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E  X  I  T").At(3240, 8040).Size(2055, 495).TabIndex(11)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(240, 8040).Size(2055, 495).TabIndex(10)
                  .Click(ClearClick),
              TextBox("Text3").At(3600, 7200).Size(1695, 540).TabIndex(9)
                  .SpokenFromForm("SUM OF DIVISORS ="),
              TextBox("Text2").At(3600, 6360).Size(1695, 540).TabIndex(8)
                  .SpokenFromForm("NUMBER OF DIVISORS ="),
              ListBox("List1").At(240, 2640).Size(5055, 3360).TabIndex(5).Spoken("PROPER DIVISORS"),
              CommandButton("Command1", "R  U  N").At(3840, 1680).Size(1455, 615).TabIndex(4)
                  .Click(RunClick),
              TextBox("Text1").At(840, 1680).Size(2655, 615).TabIndex(3).SpokenFromForm("N ="),
              Label("Label5", "SUM     OF    DIVISORS =").At(240, 7320).Size(3255, 255)
                  .BackColor(kNavy).ForeColor(kWhite).TabIndex(7),
              Label("Label4", "NUMBER OF DIVISORS =").At(240, 6480).Size(3255, 255)
                  .BackColor(kNavy).ForeColor(kWhite).TabIndex(6),
              Label("Label3", "N =").At(240, 1800).Size(495, 375)
                  .BackColor(kNavy).ForeColor(kWhite).TabIndex(2),
              Label("Label2", "The program calculates the proper divisors of an integer, their sum "
                              "and their number:")
                  .At(240, 840).Size(5175, 615).BackColor(kNavy).ForeColor(kWhite).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 2, 2010")).At(240, 240).Size(4815, 375)
                  .BackColor(kNavy).ForeColor(kWhite).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::divisors
