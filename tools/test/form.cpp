// The primality test: whether N is prime, and if not its smallest divisor.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/test/handlers.h"

namespace tools::test {

using namespace toolbox;
using namespace toolbox::table;

// clang-format off
const ToolDefinition& Definition() {
  // Built on the first call and kept for the rest of the run. Text1 takes N and Text2 is the
  // result box. Text2 has no label on the form, so its spoken name is given directly, whereas
  // Text1 repeats the caption of Label3. Its 8.25 point font, against 12 for the form, fits a
  // longer message on a line. Red is the lowest colour byte, so 0x00FFFF00 is cyan, not yellow;
  // the three labels repeat it to match the form.
  static const ToolDefinition tool{
      .name = "test",
      .title = "test",
      .form = {
          .caption = " PRIMALITY TEST",
          .left = 60, .top = 390, .width = 5100, .height = 4200,
          .backColor = 0x00FFFF00,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E  X  I  T").At(2880, 3360).Size(2055, 615).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(120, 3360).Size(2055, 615).TabIndex(6)
                  .Click(ClearClick),
              TextBox("Text2").At(120, 2280).Size(4815, 615).WithFont(MsSansSerif(8.25, kBold))
                  .TabIndex(5).Spoken("RESULT"),
              CommandButton("Command1", "R  U  N").At(3240, 1440).Size(1695, 495).TabIndex(4)
                  .Click(RunClick),
              TextBox("Text1").At(720, 1440).Size(2175, 495).TabIndex(3).SpokenFromForm("N ="),
              Label("Label3", "N =").At(120, 1560).Size(495, 255).BackColor(0x00FFFF00).TabIndex(2),
              Label("Label2", "The program checks whether an integer N is a prime number or not.")
                  .At(120, 600).Size(4815, 615).BackColor(0x00FFFF00).TabIndex(1),
              Label("Label1", Credit(",   ", "APRIL 3, 2010"))
                  .At(120, 120).Size(4815, 375).BackColor(0x00FFFF00).TabIndex(0),
          }}};
  // Returning a reference is sound because the static object outlives the call.
  return tool;
}
// clang-format on

}  // namespace tools::test
