// The quadratic congruence X^2 = A (mod P): whether A is a residue of the
// prime P, and if so the two solutions below P.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/sqrootmod/handlers.h"
#include "tools/sqrootmod/picture.h"

namespace tools::sqrootmod {

using namespace toolbox;
using namespace toolbox::table;

// Lays out the window once, on the first call, and connects A in Text1 and P in Text2 to RunClick,
// which puts the verdict in Text3 and the solutions in Text4 and Text5: A = 2, P = 7 gives 3 and
// 4. The picture boxes must keep the proportions of their drawings. At 15 units a pixel, less 4
// pixels for the borders, Picture1 is 5415 / 15 - 4 = 357 wide and 2895 / 15 - 4 = 189 high,
// exactly its SVG size; resizing a box means redrawing its picture. Their text is drawn, so each
// box carries a spoken one.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "sqrootmod",
      .title = "sqrootmod",
      .form = {
          .caption = " QUADRATIC CONGRUENCE",
          .left = 60, .top = 390, .width = 10035, .height = 7935,
          .backColor = 0x0080FF80,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List2").At(6000, 4920).Size(3855, 2760).TabIndex(18).SpokenAfter("Command5")
                  .SpokenFromForm("MORE PRIME NUMBERS"),
              CommandButton("Command5", "MORE  PRIME  NUMBERS").At(6000, 4080).Size(3855, 495)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(17).Click(MorePrimeListClick),
              CommandButton("Command4", "C L E A R").At(2160, 4680).Size(1575, 615).TabIndex(16)
                  .Click(ClearClick),
              CommandButton("Command3", "E X I T").At(4080, 4680).Size(1575, 615).TabIndex(15)
                  .Click(EndProgram),
              CommandButton("Command2", "R  U  N").At(240, 4680).Size(1575, 615).TabIndex(14)
                  .Click(RunClick),
              TextBox("Text5").At(3600, 7080).Size(1935, 495).TabIndex(13).SpokenFromForm("X2 ="),
              TextBox("Text4").At(720, 7080).Size(1935, 495).TabIndex(11).SpokenFromForm("X1 ="),
              PictureBox("Picture2").At(240, 6240).Size(5295, 495).TabIndex(9)
                  .Picture(SolutionsHeadingPicture()).Spoken("SOLUTIONS OF X^2 ≡ A (MODULO P)"),
              TextBox("Text3").At(240, 5520).Size(5415, 495).TabIndex(8).Spoken("RESULT"),
              ListBox("List1").At(6000, 840).Size(3855, 2760).TabIndex(7).SpokenAfter("Command1")
                  .SpokenFromForm("CLICK FOR PRIME NUMBERS"),
              CommandButton("Command1", "CLICK  FOR  PRIME  NUMBERS").At(6000, 120).Size(3855, 495)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(6).Click(PrimeListClick),
              TextBox("Text2").At(3960, 3840).Size(1695, 615).TabIndex(5).SpokenFromForm("P ="),
              TextBox("Text1").At(720, 3840).Size(1695, 615).TabIndex(3).SpokenFromForm("A ="),
              PictureBox("Picture1").At(240, 720).Size(5415, 2895).TabIndex(1)
                  .Picture(ExplanationPicture()).Spoken("QUADRATIC CONGRUENCE"),
              Label("Label5", "X2 =").At(3000, 7200).Size(615, 375).BackColor(0x0080FF80)
                  .TabIndex(12),
              Label("Label4", "X1 =").At(120, 7200).Size(615, 375).BackColor(0x0080FF80)
                  .TabIndex(10),
              Label("Label3", "P =").At(3480, 3960).Size(495, 375).BackColor(0x0080FF80)
                  .TabIndex(4),
              Label("Label2", "A =").At(240, 3960).Size(495, 375).BackColor(0x0080FF80).TabIndex(2),
              Label("Label1", Credit(",   ", "APRIL 17, 2010")).At(240, 240).Size(4935, 375)
                  .BackColor(0x0080FF80).ForeColor(0x00000000).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::sqrootmod
