// Twin primes: the first twenty pairs p, p + 2 whose smaller member is at least N.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/pairscan/handlers.h"

namespace tools::pairscan {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Colours hold red in the lowest byte and blue in the third, so 0x80 here is a dark red; read as
// RRGGBB it would be navy. The form and its three labels share this constant so that the labels
// blend into the background.
constexpr Colour kMaroon = 0x00000080;
// Text colour of the three labels, set on each of them to stand out against the dark red. All
// three colour bytes are equal, so byte order makes no difference here.
constexpr Colour kWhite = 0x00FFFFFF;
}  // namespace

// Builds the window's description once, on the first call, and hands out the same object
// afterwards. RunClick and ClearClick look controls up by the names given here, so renaming Text1
// or List1 means changing the handlers too. Text1 supplies N and List1 receives at most 20 rows. N
// itself can be the smaller member despite the caption's AFTER: N = 11 lists 11 and 13 first. The
// spoken texts repeat the captions of Label3 and Label2 and should change with them.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "pairscan",
      .title = "pairscan",
      .form = {
          .caption = "TWIN PRIMES",
          .left = 60, .top = 390, .width = 4980, .height = 8115,
          .backColor = kMaroon,
          .font = MsSansSerif(12, kRegular),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "EXIT").At(3000, 6960).Size(1575, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(7).Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(360, 6960).Size(1575, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(ClearClick),
              CommandButton("Command1", "R  U  N").At(2880, 1440).Size(1695, 495)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(5).Click(RunClick),
              ListBox("List1").At(360, 2280).Size(4215, 4260).WithFont(MsSansSerif(12, kBold))
                  .TabIndex(4).SpokenFromForm("20 TWIN PRIMES AFTER N:"),
              TextBox("Text1").At(840, 1440).Size(1335, 495)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(3).SpokenFromForm("N ="),
              Label("Label3", "N =").At(240, 1560).Size(375, 255)
                  .BackColor(kMaroon).ForeColor(kWhite).TabIndex(2),
              Label("Label2", "20 TWIN PRIMES AFTER N:").At(240, 840).Size(3495, 255)
                  .BackColor(kMaroon).ForeColor(kWhite).WithFont(MsSansSerif(12, kBold))
                  .TabIndex(1),
              Label("Label1", Credit("  ", "March 27, 2010")).At(120, 240).Size(4815, 255)
                  .BackColor(kMaroon).ForeColor(kWhite).WithFont(MsSansSerif(12, kBold))
                  .TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::pairscan
