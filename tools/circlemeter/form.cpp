// Up to 10000 digits of pi, printed into a tall picture that a scroll bar
// moves through a window onto it.
#include <string>

#include "forms/credit.h"
#include "forms/description.h"
#include "tools/circlemeter/handlers.h"

namespace tools::circlemeter {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Red is the lowest byte, so 40 there is a dark red and C0 in the next constant a brighter one.
// The form and its labels share this background.
constexpr Colour kDarkRed = 0x00000040;
constexpr Colour kRed = 0x000000C0;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kLightYellow = 0x00C0FFFF;
// The high bit marks a system colour, so the value is an index into the user's colour scheme and
// not a mix of blue, green and red like the constants above.
constexpr Colour kWindowText = 0x80000008;
}  // namespace

// clang-format off
const ToolDefinition& Definition() {
  // Picture2 is the fixed window, and Picture1, far taller at 36000 against 5940, slides inside
  // it. The scroll bar's range runs downwards because its value is used directly as Picture1's
  // top: -3000 lifts the digits by 3000. Picture1 ends at 6345, just short of the bar at 6360, so
  // no digits run under it. The bar starts disabled, and its range and steps here are only initial
  // values: RunClick sets new steps, and when the output is taller than the window it sets the end
  // to the difference and enables the bar. With 5900 visible and 20000 printed, that end is
  // -14100.
  static const ToolDefinition tool{
      .name = "circlemeter",
      .title = std::string(kToolboxName),
      .form = {
          .caption = "DIGITS OF PI",
          .left = 45, .top = 330, .width = 7005, .height = 8565,
          .backColor = kDarkRed, .foreColor = kRed,
          .font = Arial(8.25, kRegular),
          .startUpPosition = 2,
          .borderStyle = 1, .maxButton = false, .minButton = false,
          .objects = {
              CommandButton("Command3", "C L E A R").At(5280, 1320).Size(1575, 495)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(8).Click(ClearClick),
              TextBox("Text1").At(4080, 960).Size(975, 495).BackColor(kLightYellow)
                  .WithFont(Arial(12, kBold)).TabIndex(7)
                  .SpokenFromForm("NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) ="),
              CommandButton("Command2", "E X I T").At(5280, 120).Size(1575, 495)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(EndProgram),
              PictureBox("Picture2").At(180, 2400).Size(6660, 5940).BorderStyle(1).TabIndex(1)
                  .Spoken("DIGITS OF PI"),
              VScrollBar("VScroll1").In("Picture2").At(6360, 0).Size(240, 5880).Disabled()
                  .Range(0, -24000).LargeChange(100).Value(0).TabIndex(3).Change(VScroll1Change)
                  .Scroll(VScroll1Scroll).SpokenFromForm("DIGITS OF PI"),
              PictureBox("Picture1").In("Picture2")
                  .At(0, 0).Size(6345, 36000).BackColor(kLightYellow).ForeColor(kWindowText)
                  .AutoRedraw().BorderStyle(0).TabIndex(2).SpokenFromForm("DIGITS OF PI"),
              CommandButton("Command1", "R  U  N").At(5280, 720).Size(1575, 495)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(0).Click(RunClick),
              Label("Label4", "DIGITS OF PI.").At(240, 600).Size(2895, 255).BackColor(kDarkRed)
                  .ForeColor(kWhite).WithFont(Arial(12, kBold)),
              Label("Label1", "PLEASE WAIT FOR THE END OF CACULATION.").At(240, 1680)
                  .Size(4095, 615).BackColor(kDarkRed).ForeColor(kWhite).WithFont(Arial(12, kBold)),
              Label("Label3", "NUMBER OF DIGITS YOU WANT TO CALCULATE (MAX. 10000) =").At(240, 960)
                  .Size(3735, 615).BackColor(kDarkRed).ForeColor(kWhite).WithFont(Arial(12, kBold)),
              Label("Label2", Credit("   ", "APRIL 9, 2010")).At(240, 240).Size(4335, 255)
                  .BackColor(kDarkRed).ForeColor(kWhite).WithFont(Arial(12, kBold)),
          }}};
  // The reference stays valid until the program ends, since the table is a static object built on
  // the first call.
  return tool;
}
// clang-format on

}  // namespace tools::circlemeter
