// The first 30 fractions of the sequence 1/1, (a + 2b)/(a + b), ... that
// converges to the square root of 2, printed on the form with their values.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/rootratio/handlers.h"

namespace tools::rootratio {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Shared by the form and its four labels, so that the labels show no visible edge against the
// surface RunClick prints on. Red and blue are both C0, so the value reads the same in either byte
// order.
constexpr Colour kPaleGreen = 0x00C0FFC0;
}  // namespace

// clang-format off
const ToolDefinition& Definition() {
  // Initialised on the first call. There is no text box or list: RunClick takes no input and
  // prints straight onto the form, first skipping 11 lines to get below the labels, so moving
  // Label4 down or changing the form's font means checking that count. Line1, Line2 and Line3 join
  // end to end at (3720, 1080) and (3840, 600) to draw a root sign over the 2 of Label3; move all
  // four together. The printed rows begin 1/1, 3/2, 7/5, 17/12.
  static const ToolDefinition tool{
      .name = "rootratio",
      .title = "rootratio",
      .form = {
          .caption = " SQRT(2)",
          .left = 60, .top = 390, .width = 7440, .height = 8220,
          .backColor = kPaleGreen,
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "C L E A R").At(5760, 2280).Size(1455, 735)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(ClearClick),
              CommandButton("Command2", "E  X  I  T").At(5760, 1200).Size(1455, 735)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(5).Click(EndProgram),
              CommandButton("Command1", "R   U   N").At(5760, 120).Size(1455, 735)
                  .WithFont(MsSansSerif(12, kBold)).TabIndex(4).Click(RunClick),
              Label("Label4", "Start with 1 / 1, then from each fraction a / b, the following will "
                              "be (a+2b)/(a+b):")
                  .At(120, 1320).Size(5415, 615).BackColor(kPaleGreen)
                  .WithFont(MsSansSerif(12, kBold)),
              Line("Line3", 3840, 600, 4200, 600).BorderWidth(2),
              Label("Label3", "2").At(3960, 720).Size(255, 375).BackColor(kPaleGreen)
                  .WithFont(MsSansSerif(12, kBold)),
              Line("Line2", 3720, 1080, 3840, 600).BorderWidth(2),
              Line("Line1", 3600, 600, 3720, 1080).BorderWidth(2),
              Label("Label2", "FRACTIONS GENERATING").At(120, 720).Size(3375, 375)
                  .BackColor(kPaleGreen).WithFont(MsSansSerif(12, kBold)),
              Label("Label1", Credit("   ", "APRIL 11, 2010")).At(120, 120).Size(4935, 255)
                  .BackColor(kPaleGreen).WithFont(MsSansSerif(12, kBold)),
          }}};
  // The object is static, so the reference stays valid after the return and each call yields the
  // same description.
  return tool;
}
// clang-format on

}  // namespace tools::rootratio
