// Row N of the binomial triangle, its coefficients side by side in one box;
// an About item on the menu bar.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/binomrow/handlers.h"
#include "tools/binomrow/icon.h"

namespace tools::binomrow {

using namespace toolbox;
using namespace toolbox::table;

// Controls placed with In take their position from the frame, not the form: Label1 at 120, 360
// lies inside Frame1, which itself starts at 240, 1440. RunClick and ClearClick look up txtRow and
// txtDisp by name. The table sets no alignment for txtDisp because RunClick picks it for each row,
// one value up to row 10 and another beyond. The 50 in Label3 repeats the limit that RunClick
// checks, so the two have to change together. The ampersand in the menu caption marks A as its
// access key.
const ToolDefinition& Definition() {
  // Blue and green are full and red is 80, with blue in the higher byte. The form, the frame and
  // the labels share it, so they read as one surface.
  constexpr Colour kLightCyan = 0x00FFFF80;
  // clang-format off
  static const ToolDefinition tool{
      .name = "binomrow",
      .title = "binomrow",
      .form = {
          .caption = "N-TH ROW OF PASCAL'S TRIANGLE",
          .left = 165, .top = 780, .width = 6495, .height = 3930,
          .backColor = kLightCyan,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .iconSvg = kIconSvg,
          .objects = {
              TextBox("txtDisp").At(240, 2880).Size(6015, 735).MultiLine().ScrollBars(1).TabIndex(4)
                  .Spoken("N-TH ROW OF PASCAL'S TRIANGLE"),
              Frame("Frame1").At(240, 1440).Size(6015, 1095).BackColor(kLightCyan)
                  .WithFont(MsSansSerif(8.25, kRegular)),
              CommandButton("Command2", "EXIT").In("Frame1").At(4680, 240).Size(1215, 495)
                  .TabIndex(8).Click(EndProgram),
              CommandButton("Command1", "CLEAR").In("Frame1").At(3240, 240).Size(1215, 495)
                  .TabIndex(7).Click(ClearClick),
              CommandButton("cmdGo", "RUN").In("Frame1").At(1800, 240).Size(1215, 495).TabIndex(3)
                  .Click(RunClick),
              TextBox("txtRow").In("Frame1").At(720, 240).Size(855, 495).TabIndex(2)
                  .SpokenFromForm("N ="),
              Label("Label1", "N =").In("Frame1").At(120, 360).Size(495, 375).BackColor(kLightCyan)
                  .Alignment(2),
              Label("Label3", "THE PROGRAM DISPLAYS THE N-TH ROW OF PASCAL'S TRIANGLE (MAX 50) :")
                  .At(240, 720).Size(5895, 615).BackColor(kLightCyan),
              Label("Label2", Credit("   ", "APRIL 4, 2010")).At(240, 120).Size(4815, 375)
                  .BackColor(kLightCyan),
              Menu("mnuAbout", "&About").Click(AboutClick),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::binomrow
