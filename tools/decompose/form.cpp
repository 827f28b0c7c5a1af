// The prime factors of N, printed on the form below the input box.
#include <string>

#include "forms/credit.h"
#include "forms/description.h"
#include "tools/decompose/handlers.h"

namespace tools::decompose {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Builds the single description of the factoring form and ties its buttons to RunClick, ClearClick
// and EndProgram. RunClick looks up Text1 by that string and prints the product on the form
// itself, 2 * 2 * 3 for 12, so no control holds the result. Colours keep red in the lowest byte:
// 0x0000FFFF is full red and full green, hence yellow.
constexpr Colour kYellow = 0x0000FFFF;
constexpr Colour kBlack = 0x00000000;
}  // namespace

// clang-format off
const ToolDefinition& Definition() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. RunClick gets below Text1, which ends at 1560 + 615 = 2175, by printing eight empty
  // lines; moving or resizing the box means adjusting that count.
  static const ToolDefinition tool{
      .name = "decompose",
      .title = std::string(kToolboxName),
      .form = {
          .caption = " PRIME FACTORS",
          .left = 60, .top = 390, .width = 8835, .height = 3750,
          .backColor = kYellow,
          .font = MsSansSerif(13.5, kBold),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E X I T").At(6720, 120).Size(1455, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(6720, 840).Size(1455, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(5).Click(ClearClick),
              CommandButton("Command1", "FACTOR").At(6720, 1560).Size(1455, 615)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(4).Click(RunClick),
              TextBox("Text1").At(960, 1560).Size(4935, 615).WithFont(MsSansSerif(12, kBold))
                  .TabIndex(3).SpokenFromForm("N ="),
              Label("Label3", "N =")
                  .At(240, 1680).Size(615, 375).BackColor(kYellow).ForeColor(kBlack).TabIndex(2),
              Label("Label2", "PRIME FACTORS OF N:")
                  .At(240, 720).Size(3495, 375).BackColor(kYellow).ForeColor(kBlack).TabIndex(1),
              Label("Label1", Credit("    ", "March 31, 2010"))
                  .At(240, 120).Size(5775, 495).BackColor(kYellow).ForeColor(kBlack).TabIndex(0),
          }}};
  return tool;
}
// clang-format on

}  // namespace tools::decompose
