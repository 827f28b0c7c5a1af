// Pythagorean triples: the triple that Euclid's formula builds from M and N.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/hypoten/handlers.h"
#include "tools/hypoten/portrait.h"

namespace tools::hypoten {

using namespace toolbox;
using namespace toolbox::table;

namespace {

// The explanation, blanks and all: its long runs of blanks put each formula
// on a line of its own when the label wraps its words.
const char* const kExplanation =
    "Pythagorean triple: consists of three positive integers A, B, and C, such that "
    "A²  =  B²  + C². Euclid's formula is a fundamental formula for generating Pythagorean "
    "triples given an arbitrary pair of positive integers M and N with M > N. The formula "
    "states that the integers:       A  =  M²  +  N²"
    "                                                          "
    "B  =  M²  -  N²"
    "                                                           "
    "C  = 2*M*N"
    "                                                              "
    "form a Pythagorean triple."
    "                               ";

}  // namespace

// The description is a function-local static, built on the first call and shared by later ones.
// RunClick reads M from Text1 and N from Text2 and writes its line to List1, so these names must
// match the handlers. Tab positions 0 to 10 are each used once, and "M =" and "N =" come directly
// before their boxes. The text of Label2 gets its line breaks from its runs of blanks, so its
// wording, the label's width and the 9.75 point font have to be changed together. A is the largest
// of the three numbers in the text, as it is in the line that RunClick writes.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "hypoten",
      .title = "hypoten",
      .form = {
          .caption = "PYTHAGOREAN TRIPLES ",
          .left = 60, .top = 390, .width = 9165, .height = 5670,
          .backColor = 0x00C0FFFF,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              PictureBox("Picture1").At(5520, 120).Size(3255, 3615).TabIndex(10)
                  .Picture(PortraitSvg()).Spoken("PORTRAIT"),
              ListBox("List1").At(120, 4800).Size(8895, 660).TabIndex(9).SpokenAfter("Command1")
                  .SpokenFromForm("CREATE PYTHAGOREAN TRIPLE"),
              CommandButton("Command3", "E X I T").At(7560, 3960).Size(1455, 615).TabIndex(8)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(5400, 3960).Size(1455, 615).TabIndex(7)
                  .Click(ClearClick),
              CommandButton("Command1", "CREATE  PYTHAGOREAN  TRIPLE").At(120, 4080).Size(4935, 495)
                  .TabIndex(6).Click(RunClick),
              TextBox("Text2").At(3600, 3360).Size(1455, 495).TabIndex(5).SpokenFromForm("N ="),
              TextBox("Text1").At(720, 3360).Size(1455, 495).TabIndex(3).SpokenFromForm("M ="),
              Label("Label4", "N =").At(3000, 3480).Size(495, 255).BackColor(0x00C0FFFF)
                  .TabIndex(4),
              Label("Label3", "M =").At(120, 3480).Size(495, 255).BackColor(0x00C0FFFF).TabIndex(2),
              Label("Label2", kExplanation).At(120, 720).Size(4815, 2415).BackColor(0x00C0FFFF)
                  .WithFont(MsSansSerif(9.75, kBold)).LinesByBlanks().TabIndex(1),
              Label("Label1", Credit("   ", "March 29, 2010")).At(120, 240).Size(4815, 375)
                  .BackColor(0x00C0FFFF).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::hypoten
