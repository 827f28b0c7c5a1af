// The next prime: the smallest prime greater than N.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/upstep/handlers.h"

namespace tools::upstep {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Used for the form and again for each label, so that a caption's background matches the form
// around it; changing the value here keeps them together.
constexpr Colour kPurple = 0x00400040;
// Text colour of the form and of its labels; it has to stay readable against kPurple.
constexpr Colour kWhite = 0x00FFFFFF;
}  // namespace

// clang-format off
const ToolDefinition& Definition() {
  // Built once, on the first call, and shared by all later ones. RunClick reads N from Text1 and
  // writes the prime it finds to Text2, fetching both by these names, so the strings must match
  // those in the handlers. For N = 7 the candidates 8, 9 and 10 fail and Text2 shows 11. The two
  // string pieces of Label3 join into one caption, which is why the first ends in a blank.
  static const ToolDefinition tool{
      .name = "upstep",
      .title = "upstep",
      .form = {
          .caption = "UPSTEP ",
          .left = 60, .top = 390, .width = 5175, .height = 5265,
          .backColor = kPurple,
          .foreColor = kWhite,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E  X  I  T").At(2640, 4440).Size(2055, 615).TabIndex(9)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(240, 4440).Size(2055, 615).TabIndex(8)
                  .Click(ClearClick),
              TextBox("Text2").At(2640, 3480).Size(2055, 615).TabIndex(7)
                  .SpokenFromForm("UPSTEP (N) ="),
              CommandButton("Command1", "R U N").At(3600, 2400).Size(1095, 615).TabIndex(5)
                  .Click(RunClick),
              TextBox("Text1").At(960, 2400).Size(2295, 615).TabIndex(4).SpokenFromForm("N ="),
              Label("Label5", "UPSTEP (N) =")
                  .At(240, 3600).Size(2295, 375).BackColor(kPurple).ForeColor(kWhite).TabIndex(6),
              Label("Label4", "N =")
                  .At(240, 2520).Size(495, 375).BackColor(kPurple).ForeColor(kWhite).TabIndex(3),
              Label("Label3", "The program finds the smallest prime number greater than a given "
                              "number.")
                  .At(240, 1440).Size(4575, 615).BackColor(kPurple).ForeColor(kWhite).TabIndex(2),
              Label("Label2", "UPSTEP")
                  .At(240, 840).Size(1575, 375).BackColor(kPurple).ForeColor(kWhite).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 2, 2010"))
                  .At(240, 240).Size(4815, 375).BackColor(kPurple).ForeColor(kWhite).TabIndex(0),
          }}};
  return tool;
}
// clang-format on

}  // namespace tools::upstep
