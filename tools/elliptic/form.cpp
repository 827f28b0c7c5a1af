// K = A^2 - B^3: the solutions in positive integers A, B, with A up to a limit.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/elliptic/handlers.h"

namespace tools::elliptic {

using namespace toolbox;
using namespace toolbox::table;

// Describes the form for the equation once, on the first call, and returns that same object from
// then on. Text1 supplies K and Text2 the limit for A; RunClick passes both to Solutions and adds
// a row to List1 for each pair found. With K = 1 and limit 3, A = 3 leaves 9 - 1 = 8 = 2^3, so the
// one solution is 3^2 - 2^3. Two captions depend on the handler: Label7 repeats the 1000000 that
// RunClick enforces, and Label5 refers to the "DONE" row it adds last, so a change on either side
// must be made on both.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "elliptic",
      .title = "elliptic",
      .form = {
          .caption = "K  =  A² - B³  (Mordell's equation)",
          .left = 60, .top = 390, .width = 6165, .height = 8625,
          .backColor = 0x000080FF,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              TextBox("Text2").At(4320, 1920).Size(1695, 615).BackColor(0x00C0FFC0).TabIndex(9)
                  .SpokenAfter("Label4").SpokenFromForm("LIMIT FOR A"),
              CommandButton("Command3", "E X I T").At(4320, 2880).Size(1695, 615).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(2160, 2880).Size(1815, 615).TabIndex(6)
                  .Click(ClearClick),
              ListBox("List1").At(120, 4440).Size(5895, 3960).BackColor(0x00C0FFC0).TabIndex(2)
                  .Spoken("SOLUTIONS"),
              CommandButton("Command1", "R U N").At(120, 2880).Size(1695, 615).TabIndex(1)
                  .Click(RunClick),
              TextBox("Text1").At(600, 1920).Size(1215, 615).BackColor(0x00C0FFC0).TabIndex(0)
                  .SpokenFromForm("K ="),
              Label("Label9", "(Mordell's equation)").At(2640, 600).Size(2415, 375)
                  .BackColor(0x000080FF).TabIndex(14),
              Label("Label8", "=").At(4080, 2040).Size(135, 255).BackColor(0x000080FF).TabIndex(13),
              Label("Label7", "max. 1000000").At(2160, 2280).Size(1695, 255).BackColor(0x000080FF)
                  .TabIndex(12),
              Label("Label6", "K  =  A^2 - B^3").At(120, 600).Size(2175, 375).BackColor(0x000080FF)
                  .WithFont(MsSansSerif(13.5, kBold)).TabIndex(11),
              Label("Label5", "PLEASE WAIT FOR \"DONE\"").At(120, 3840).Size(3495, 375)
                  .BackColor(0x000080FF).TabIndex(10),
              Label("Label4", "LIMIT FOR  A").At(2160, 1920).Size(1695, 255).BackColor(0x000080FF)
                  .TabIndex(8),
              Label("Label3", "K =").At(120, 2040).Size(495, 375).BackColor(0x000080FF).TabIndex(5),
              Label("Label2", "The program finds the solutions of the equation K  =  A² - B³  "
                              "with  K,A,B integers.")
                  .At(120, 1080).Size(5775, 615).BackColor(0x000080FF).TabIndex(4),
              Label("Label1", Credit("   ", "APRIL 21, 2010")).At(120, 120).Size(4935, 375)
                  .BackColor(0x000080FF).TabIndex(3),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::elliptic
