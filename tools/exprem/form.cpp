// The modular power: the remainder of A^B divided by C.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/exprem/handlers.h"

namespace tools::exprem {

using namespace toolbox;
using namespace toolbox::table;

// Sets up the form for A^B mod C and returns the same description on every call. The box numbers
// do not follow the formula: Text1 is A, Text2 is B, Text4 is C, and Text3 is the result, which
// RunClick writes and does not read. RunClick checks A, B and C in that order and returns at the
// first refusal, before Text3 is touched. For 2, 10 and 7 the power is 1024 = 146 * 7 + 2, so
// Text3 shows a blank and 2.
const ToolDefinition& Definition() {
  // clang-format off
  static const Font font = MsSansSerif(12, kRegular);
  // The initialiser copies or reads font for every control, so font has to be declared above it.
  // The form itself sets no font, which is why each control names one; a control added here needs
  // its own WithFont(font) to match the others.
  static const ToolDefinition tool{
      .name = "exprem",
      .title = "exprem",
      .form = {
          .caption = " EXPREM",
          .left = 60, .top = 390, .width = 5130, .height = 4020,
          .backColor = 0x00C0C0FF,
          .startUpPosition = 3,
          .objects = {
              TextBox("Text4").At(3840, 1320).Size(855, 615).WithFont(font).TabIndex(12)
                  .SpokenFromForm("C ="),
              TextBox("Text3").At(2160, 3120).Size(975, 615).WithFont(font).TabIndex(10)
                  .SpokenFromForm("A^B MOD C ="),
              CommandButton("Command3", "EXIT").At(3600, 3120).Size(1215, 615)
                  .WithFont(font).TabIndex(8).Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(3600, 2280).Size(1215, 615)
                  .WithFont(font).TabIndex(7).Click(ClearClick),
              CommandButton("Command1", "R   U   N").At(120, 2280).Size(3015, 615)
                  .WithFont(font).TabIndex(6).Click(RunClick),
              TextBox("Text2").At(2160, 1320).Size(855, 615).WithFont(font).TabIndex(5)
                  .SpokenFromForm("B ="),
              TextBox("Text1").At(600, 1320).Size(855, 615).WithFont(font).TabIndex(3)
                  .SpokenFromForm("A ="),
              Label("Label6", "C =").At(3360, 1440).Size(495, 375).BackColor(0x00C0C0FF)
                  .WithFont(font).TabIndex(11),
              Label("Label5", "A^B  MOD  C   =").At(240, 3360).Size(1815, 255).BackColor(0x00C0C0FF)
                  .WithFont(font).TabIndex(9),
              Label("Label4", "B =").At(1680, 1440).Size(495, 375).BackColor(0x00C0C0FF)
                  .WithFont(font).TabIndex(4),
              Label("Label3", "A =").At(120, 1440).Size(495, 375).BackColor(0x00C0C0FF)
                  .WithFont(font).TabIndex(2),
              Label("Label2", "The program calculates  A^B mod C :").At(120, 720).Size(3975, 375)
                  .BackColor(0x00C0C0FF).WithFont(font).TabIndex(1),
              Label("Label1", Credit("   ", "March 10, 2010   ")).At(120, 120).Size(4455, 255)
                  .BackColor(0x00C0C0FF).WithFont(font).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::exprem
