// The order of A modulo a prime P, and whether A is a primitive root of P.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/order/handlers.h"
#include "tools/order/picture.h"

namespace tools::order {

using namespace toolbox;
using namespace toolbox::table;

// The table is created on the first call and shared afterwards. RunClick reads A from Text1 and P
// from Text2, then writes the order to Text3 and the verdict to Text4; PrimeListClick fills List1.
// Text4 is multi-line because the negative verdict holds a line break, "A IS NOT A" above
// "PRIMITIVE ROOT", and its font is smaller than the form's. It has no label of its own, so its
// spoken name is given directly, while Picture1 takes the wording of Label2. Tab positions 0 to 14
// are each used once, and the labels for A, P and the order come directly before their boxes.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "order",
      .title = "order",
      .form = {
          .caption = "ORDER OF A MODULO P",
          .left = 60, .top = 390, .width = 9975, .height = 5850,
          .backColor = 0x00C0C0FF,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              PictureBox("Picture1").At(240, 1080).Size(6975, 2535).TabIndex(14)
                  .Picture(ExplanationPicture())
                  .SpokenFromForm("ORDER OF A MODULO P (PRIME NUMBER) :"),
              ListBox("List1").At(7560, 960).Size(2175, 4560).TabIndex(13).SpokenAfter("Command4")
                  .SpokenFromForm("CLICK FOR PRIME NUMBERS"),
              CommandButton("Command4", "CLICK FOR PRIME NUMBERS").At(7560, 120).Size(2175, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(12).Click(PrimeListClick),
              TextBox("Text4").At(5040, 4920).Size(2175, 615).WithFont(MsSansSerif(8.25, kBold))
                  .TabIndex(11).MultiLine().Spoken("PRIMITIVE ROOT"),
              TextBox("Text3").At(3720, 4920).Size(1095, 615).TabIndex(10)
                  .SpokenFromForm("ORDER OF A MODULO P ="),
              CommandButton("Command3", "E X I T").At(5880, 120).Size(1335, 615).TabIndex(8)
                  .Click(EndProgram),
              CommandButton("Command2", "C L E A R").At(5760, 3960).Size(1455, 615).TabIndex(7)
                  .Click(ClearClick),
              CommandButton("Command1", "R   U   N").At(3960, 3960).Size(1455, 615).TabIndex(6)
                  .Click(RunClick),
              TextBox("Text2").At(2520, 3960).Size(1095, 615).TabIndex(5).SpokenFromForm("P ="),
              TextBox("Text1").At(720, 3960).Size(1095, 615).TabIndex(3).SpokenFromForm("A ="),
              Label("Label5", "ORDER OF A MODULO P =").At(240, 5040).Size(3375, 375)
                  .BackColor(0x00C0C0FF).TabIndex(9),
              Label("Label4", "P =").At(2040, 4080).Size(495, 375).BackColor(0x00C0C0FF)
                  .TabIndex(4),
              Label("Label3", "A =").At(240, 4080).Size(495, 375).BackColor(0x00C0C0FF).TabIndex(2),
              Label("Label2", "ORDER OF A MODULO P (PRIME NUMBER) :").At(240, 600).Size(5655, 375)
                  .BackColor(0x00C0C0FF).TabIndex(1),
              Label("Label1", Credit(",   ", "APRIL 16, 2010")).At(240, 120).Size(4935, 375)
                  .BackColor(0x00C0C0FF).ForeColor(0x00000000).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::order
