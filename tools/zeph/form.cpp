// The linear equation Ax + By = C: every solution in positive integers x, y.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/zeph/handlers.h"

namespace tools::zeph {

using namespace toolbox;
using namespace toolbox::table;

// The static description is built on the first call and the same object is returned afterwards.
// Text1, Text2 and Text3 supply A, B and C, and List1 takes the solutions; the handlers find all
// four by name, so these strings must stay in step with RunClick, Reject and ClearClick. With A =
// 2, B = 3 and C = 12 the list gets the single line for x = 3, y = 2, since x = 6 would make y
// zero. The back colour is written out for the form and again for each of the seven labels, so a
// change has to reach all eight places.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "zeph",
      .title = "zeph",
      .form = {
          .caption = " ZEPHANTINE EQUATION",
          .left = 60, .top = 390, .width = 7080, .height = 6840,
          .backColor = 0x00FFC0C0,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List1").At(120, 4080).Size(6495, 2460).TabIndex(13)
                  .SpokenFromForm("POSITIVE SOLUTIONS:"),
              CommandButton("Command3", "E X I T").At(4920, 2640).Size(1695, 615).TabIndex(11)
                  .Click(EndProgram),
              CommandButton("Command2", "CLEAR").At(2520, 2640).Size(1695, 615).TabIndex(10)
                  .Click(ClearClick),
              CommandButton("Command1", "R  U  N").At(120, 2640).Size(1695, 615).TabIndex(9)
                  .Click(RunClick),
              TextBox("Text3").At(5160, 1800).Size(1455, 615).TabIndex(8).SpokenFromForm("C ="),
              TextBox("Text2").At(3000, 1800).Size(1455, 615).TabIndex(6).SpokenFromForm("B ="),
              TextBox("Text1").At(600, 1800).Size(1455, 615).TabIndex(4).SpokenFromForm("A ="),
              Label("Label7", "POSITIVE SOLUTIONS:").At(120, 3600).Size(3015, 375)
                  .BackColor(0x00FFC0C0).TabIndex(12),
              Label("Label6", "C =").At(4560, 1920).Size(495, 375).BackColor(0x00FFC0C0)
                  .TabIndex(7),
              Label("Label5", "B =").At(2400, 1920).Size(495, 375).BackColor(0x00FFC0C0)
                  .TabIndex(5),
              Label("Label4", "A =").At(120, 1920).Size(495, 375).BackColor(0x00FFC0C0).TabIndex(3),
              Label("Label3", "A, B, C, X, Y  POSITIVE INTEGERS.").At(120, 1200).Size(4455, 375)
                  .BackColor(0x00FFC0C0).TabIndex(2),
              Label("Label2", "ZEPHANTINE EQUATION  Ax + By = C").At(120, 720).Size(4815, 375)
                  .BackColor(0x00FFC0C0).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 7, 2010")).At(120, 240).Size(4695, 375)
                  .BackColor(0x00FFC0C0).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::zeph
