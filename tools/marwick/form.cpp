// The 3n+1 sequence of a starting number N, every term numbered, down to 1.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/marwick/handlers.h"

namespace tools::marwick {

using namespace toolbox;
using namespace toolbox::table;

// The static table is filled on the first call, and later calls return the same object. RunClick
// reads the starting number from Text1 and writes the numbered terms to List1, and ClearClick
// empties both, so the two names tie this table to the handlers. The tab positions given run from
// 4 to 8, which leaves 0 to 3, as many as there are labels. The long caption of Label2 is one
// string joined from adjacent pieces, so each piece must carry its own blank at the break, as "n /
// " does before "2".
const ToolDefinition& Definition() {
  // Blue and green are full and red, the lowest byte, is half, which gives the light cyan. The
  // form and its four labels share it so that the labels blend into the background.
  constexpr Colour kLightCyan = 0x00FFFF80;
  // clang-format off
  static const ToolDefinition tool{
      .name = "marwick",
      .title = "marwick",
      .form = {
          .caption = " MARWICK",
          .left = 60, .top = 390, .width = 6450, .height = 8970,
          .backColor = kLightCyan,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List1").At(240, 3360).Size(5955, 5160).TabIndex(8)
                  .Spoken("MARWICK SEQUENCE"),
              CommandButton("Command3", "EXIT").At(5040, 2640).Size(1095, 495).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(3720, 2640).Size(1095, 495).TabIndex(6)
                  .Click(ClearClick),
              CommandButton("Command1", "RUN").At(2400, 2640).Size(1095, 495).TabIndex(5)
                  .Click(RunClick),
              TextBox("Text1").At(840, 2640).Size(1335, 495).TabIndex(4).SpokenFromForm("N ="),
              Label("Label4", "N =").At(240, 2760).Size(495, 375).BackColor(kLightCyan),
              Label("Label3", "MARWICK CONJECTURE:").At(240, 600).Size(3135, 255)
                  .BackColor(kLightCyan),
              Label("Label2", "Take any natural number n. If n is even, divide it by 2 to get n / "
                              "2, if n is odd multiply it by 3 and add 1 to obtain 3n + 1. Repeat "
                              "the process indefinitely. The conjecture is that no matter what "
                              "number you start with, you will always eventually reach 1.")
                  .At(240, 960).Size(6135, 1455).BackColor(kLightCyan),
              Label("Label1", Credit("   ", "March 28, 2010")).At(240, 240).Size(4695, 255)
                  .BackColor(kLightCyan),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::marwick
