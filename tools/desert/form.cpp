// Prime deserts: the longest run of consecutive non-primes between two primes
// in a range A to B.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/desert/handlers.h"

namespace tools::desert {

using namespace toolbox;
using namespace toolbox::table;

// Describes the form once, in a local static built on the first call, and hands out a reference
// that stays valid until the program ends. Text1 and Text2 take A and B, and Text3 receives the
// sentence RunClick composes; the handlers find the boxes by these strings, so a renamed box must
// be renamed there too. RunClick passes the checked range to WidestDistance and reports one less
// than the gap. For A = 20 and B = 30 the walk starts at 21, the widest distance is 29 - 23 = 6,
// and Text3 tells of 5 non-primes between 23 and 29.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "desert",
      .title = "desert",
      .form = {
          .caption = " PRIME DESERTS",
          .left = 60, .top = 390, .width = 8160, .height = 3225,
          .backColor = 0x00C0C0FF,
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E X I T").At(6720, 1440).Size(1215, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(9).Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(5280, 1440).Size(1215, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(8).Click(ClearClick),
              TextBox("Text3").At(120, 2280).Size(7815, 615).TabIndex(3).Spoken("LARGEST INTERVAL"),
              CommandButton("Command1", "R U N").At(3840, 1440).Size(1215, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(2).Click(RunClick),
              TextBox("Text2").At(2400, 1440).Size(1095, 615).WithFont(MsSansSerif(9.75, kBold))
                  .TabIndex(1).SpokenFromForm("B ="),
              TextBox("Text1").At(600, 1440).Size(1095, 615).WithFont(MsSansSerif(9.75, kBold))
                  .TabIndex(0).SpokenFromForm("A ="),
              Label("Label4", "B =").At(1920, 1560).Size(495, 375).BackColor(0x00C0C0FF)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(7),
              Label("Label3", "A =").At(120, 1560).Size(495, 375).BackColor(0x00C0C0FF)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(6),
              Label("Label2", Credit("   ", "APRIL 12, 2010")).At(120, 120).Size(4935, 375)
                  .BackColor(0x00C0C0FF).WithFont(MsSansSerif(12, kBold)).TabIndex(5),
              Label("Label1", "The program finds the largest interval of consecutive non-primes in "
                              "a given range  A-B:")
                  .At(120, 600).Size(7815, 615).BackColor(0x00C0C0FF)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(4),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::desert
