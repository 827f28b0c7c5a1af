// Primes in a range: every prime from a lower to an upper limit, and their
// count.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/sweeper/handlers.h"

namespace tools::sweeper {

using namespace toolbox;
using namespace toolbox::table;

// Sets up the window on the first call and returns that same object from then on. RunClick reads
// the limits from Text1 and Text2, lists the primes in List1 and writes their count to Text3: 10
// and 20 give 11, 13, 17, 19 and a count of 4. It finds these controls by name, so the names here
// and in the handlers must agree. With red in the lowest byte, 0x0000FFFF is yellow and marks the
// two result controls, while the limit boxes set no colour. The five labels repeat the form's dark
// green and need changing along with it.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "sweeper",
      .title = "sweeper",
      .form = {
          .caption = "Form1",
          .left = 60, .top = 390, .width = 8505, .height = 6780,
          .backColor = 0x00004000,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              TextBox("Text3").At(2760, 5280).Size(1335, 735).BackColor(0x0000FFFF).TabIndex(10)
                  .SpokenFromForm("PRIME NUMBERS IN THE RANGE ="),
              CommandButton("Command3", "E X I T").At(2280, 4200).Size(1815, 615).TabIndex(9)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(240, 4200).Size(1815, 615).TabIndex(8)
                  .Click(ClearClick),
              CommandButton("Command1", "FIND   PRIME   NUMBERS").At(240, 3120).Size(3855, 735)
                  .TabIndex(7).Click(RunClick),
              ListBox("List1").At(5280, 240).Size(2895, 6060).BackColor(0x0000FFFF).TabIndex(6)
                  .SpokenAfter("Command1").SpokenFromForm("FIND PRIME NUMBERS"),
              TextBox("Text2").At(2400, 2160).Size(1695, 495).TabIndex(5)
                  .SpokenFromForm("UPPER LIMIT ="),
              TextBox("Text1").At(2400, 1320).Size(1695, 495).TabIndex(3)
                  .SpokenFromForm("LOWER LIMIT ="),
              Label("Label5", "PRIME NUMBERS IN THE RANGE =").At(240, 5400).Size(2295, 615)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(11),
              Label("Label4", "UPPER LIMIT =").At(240, 2280).Size(2055, 255)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(4),
              Label("Label3", "LOWER LIMIT =").At(240, 1440).Size(2055, 255)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(2),
              Label("Label2", "PRIME NUMBERS IN A RANGE").At(240, 720).Size(3975, 375)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 1, 2010")).At(240, 240).Size(4815, 375)
                  .BackColor(0x00004000).ForeColor(0x00FFFFFF).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::sweeper
