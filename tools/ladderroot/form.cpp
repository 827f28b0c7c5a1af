// The continued fraction of the square root of a squarefree S, over one
// period, beside a drawing of the fraction made of lines and labels.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/ladderroot/handlers.h"

namespace tools::ladderroot {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Red is the lowest byte and blue the third, so this green has 0x80 of red, 0xFF of green and 0x80
// of blue. The form's background and Caption both use it, so the drawing's labels show no edges
// against the form.
constexpr Colour kGreen = 0x0080FF80;
constexpr Colour kPeach = 0x00C0E0FF;

// Every label of the drawing stands on the form's green.
ObjectDescription Caption(std::string name, std::string caption) {
  // The strings come in by value and are moved on. The result is a description that can be refined
  // further, so the table below chains position, size and, where needed, another font onto it.
  return Label(std::move(name), std::move(caption)).BackColor(kGreen);
}

// Both ends are given as positions on the form, not as a start and a length: Line13 runs level
// from 5040 to 6120 at height 5400. The shared width of 2 keeps the root signs and fraction bars
// equally thick.
ObjectDescription Stroke(std::string name, int x1, int y1, int x2, int y2) {
  return Line(std::move(name), x1, y1, x2, y2).BorderWidth(2);
}
}  // namespace

// clang-format off
const ToolDefinition& Definition() {
  // Line1 to Line4 form a root sign over the input box Text1, and Line5 to Line8 a smaller one
  // over the "S" of the drawing. The fraction descends in steps: each bar lies 480 below the one
  // before, and the term under a bar starts 360 below it, so the bar at 3480 has "A1 +" at 3840
  // and the next bar, at 3960, has "A2 +" at 4320. A bar therefore has to move together with the
  // "1" above it and the term below it. The drawing is fixed and stops at A5 whatever the period;
  // the handlers touch only Text1 and List1.
  static const ToolDefinition tool{
      .name = "ladderroot",
      .title = "ladderroot",
      .form = {
          .caption = "CONTINUED FRACTION OF A SQUARE ROOT",
          .left = 60, .top = 390, .width = 10365, .height = 6360,
          .backColor = kGreen,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List1").At(6480, 240).Size(3615, 5760).BackColor(kPeach).TabIndex(7)
                  .Spoken("CONTINUED FRACTION"),
              CommandButton("Command3", "E X I T").At(4920, 1680).Size(1095, 615).TabIndex(6)
                  .Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(3720, 1680).Size(1095, 615).TabIndex(5)
                  .Click(ClearClick),
              CommandButton("Command1", "R U N").At(2520, 1680).Size(1095, 615).TabIndex(4)
                  .Click(RunClick),
              TextBox("Text1").At(720, 1680).Size(1455, 615).BackColor(kPeach).TabIndex(2)
                  .Spoken("S"),
              Caption("Label19", "The square root of a squarefree integer has a periodic continued "
                                 "fraction of the form: [a0,a1,a2,a3,a4.........a2,a1,2a0].")
                  .At(120, 5160).Size(3375, 975).WithFont(MsSansSerif(9.75, kBold)),
              Caption("Label18", "......").At(5640, 5640).Size(495, 375)
                  .WithFont(MsSansSerif(13.5, kBold)),
              Caption("Label17", "A5 +").At(5040, 5760).Size(615, 255),
              Caption("Label16", "1").At(5400, 5040).Size(255, 255),
              Stroke("Line13", 5040, 5400, 6120, 5400),
              Caption("Label15", "A4 +").At(4320, 5280).Size(615, 255),
              Caption("Label14", "1").At(5040, 4560).Size(255, 255),
              Stroke("Line12", 4320, 4920, 6000, 4920),
              Caption("Label13", "A3 +").At(3600, 4800).Size(615, 255),
              Caption("Label12", "1").At(4680, 4080).Size(255, 255),
              Stroke("Line11", 3600, 4440, 6000, 4440),
              Caption("Label11", "A2 +").At(2880, 4320).Size(615, 255),
              Caption("Label10", "1").At(4200, 3600).Size(255, 255),
              Stroke("Line10", 2880, 3960, 6000, 3960),
              Caption("Label9", "A1 +").At(2160, 3840).Size(615, 255),
              Caption("Label8", "1").At(3720, 3000).Size(255, 255),
              Stroke("Line9", 2040, 3480, 6000, 3480),
              Caption("Label7", "A0 +").At(1320, 3360).Size(615, 255),
              Caption("Label6", "=").At(1080, 3360).Size(255, 255),
              Caption("Label5", "S").At(600, 3360).Size(255, 495)
                  .WithFont(MsSansSerif(13.5, kBold)),
              Stroke("Line8", 480, 3240, 960, 3240),
              Caption("Label4", "2").At(240, 3120).Size(135, 255)
                  .WithFont(MsSansSerif(8.25, kBold)),
              Stroke("Line7", 240, 3360, 120, 3360),
              Stroke("Line6", 360, 3840, 480, 3240),
              Stroke("Line5", 240, 3360, 360, 3840),
              Caption("Label3", "2").At(360, 1440).Size(255, 255),
              Stroke("Line4", 240, 1680, 120, 1680),
              Stroke("Line3", 720, 1320, 2280, 1320),
              Stroke("Line2", 360, 2760, 720, 1320),
              Stroke("Line1", 240, 1680, 360, 2760),
              Caption("Label2", "CONTINUED FRACTION OF A SQUARE ROOT.").At(120, 720)
                  .Size(5775, 255),
              Caption("Label1", Credit("   ", "APRIL 12, 2010")).At(120, 120).Size(4935, 375),
          }}};
  // The table is built once, on the first call, and the reference stays valid until the program
  // ends, so callers need not copy it.
  return tool;
}
// clang-format on

}  // namespace tools::ladderroot
