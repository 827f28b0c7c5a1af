// Sum-of-two-predecessors numbers: the first 73 terms of 1, 1, 2, 3, 5, ...
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/falvero/handlers.h"

namespace tools::falvero {

using namespace toolbox;
using namespace toolbox::table;

// Builds the window description on the first call and hands out the same object from then on. The
// handlers look the list up as "List1", so that name must change here and in RunClick and
// ClearClick together. The tab positions given start at 2, which leaves 0 and 1, as many as there
// are labels.
const ToolDefinition& Definition() {
  // Red sits in the lowest byte, so yellow, which is red plus green, is 0x0000FFFF. Form and
  // labels share the black, which is why the labels need the white text colour.
  constexpr Colour kBlack = 0x00000000, kWhite = 0x00FFFFFF, kYellow = 0x0000FFFF;
  // clang-format off
  static const ToolDefinition tool{
      .name = "falvero",
      .title = "falvero",
      .form = {
          .caption = " FALVERO NUMBERS",
          .left = 60, .top = 390, .width = 5070, .height = 7275,
          .backColor = kBlack,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List1").At(120, 1200).Size(4815, 5160).BackColor(kYellow).TabIndex(5)
                  .SpokenFromForm("FALVERO NUMBERS:"),
              CommandButton("Command3", "E X I T").At(3000, 6600).Size(1935, 495).TabIndex(4)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(120, 6600).Size(1935, 495).TabIndex(3)
                  .Click(ClearClick),
              CommandButton("Command1", "R   U   N").At(3360, 600).Size(1575, 375).TabIndex(2)
                  .Click(RunClick),
              Label("Label2", Credit("   ", "March 27, 2010")).At(120, 120).Size(4815, 375)
                  .BackColor(kBlack).ForeColor(kWhite),
              Label("Label1", "FALVERO NUMBERS:").At(120, 600).Size(3015, 255)
                  .BackColor(kBlack).ForeColor(kWhite),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::falvero
