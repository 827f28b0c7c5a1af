// The primes p of a range A to B for which 2p + 1 is prime too.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/zelphine/handlers.h"

namespace tools::zelphine {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// One value for the form and its six labels, so the captions keep the form's background when the
// colour changes.
constexpr Colour kCyan = 0x00FFFF00;
}  // namespace

// Returns the same static object on every call, built on the first. Here Command3 clears and
// Command2 exits, the reverse of the sibling forms, so copying a button entry between them would
// swap the actions. RunClick takes A from Text1 and B from Text2 and fills List1, all looked up by
// these names. A = 1 and B = 11 list 2, 3, 5 and 11 with the partners 5, 7, 11 and 23. The tab
// indexes cover 0 to 11 without a gap, though the entries are not in that order.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "zelphine",
      .title = "zelphine",
      .form = {
          .caption = " ZELPHINE GERMAIN NUMBERS",
          .left = 60, .top = 390, .width = 6870, .height = 8580,
          .backColor = kCyan,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              ListBox("List1").At(120, 3840).Size(6615, 4560).TabIndex(11)
                  .Spoken("ZELPHINE GERMAIN NUMBERS"),
              CommandButton("Command3", "CLEAR").At(2520, 2880).Size(1575, 615).TabIndex(10)
                  .Click(ClearClick),
              CommandButton("Command2", "E X I T").At(5160, 2880).Size(1575, 615).TabIndex(9)
                  .Click(EndProgram),
              CommandButton("Command1", "R  U  N").At(240, 2880).Size(1575, 615).TabIndex(8)
                  .Click(RunClick),
              TextBox("Text2").At(5160, 1920).Size(1575, 615).TabIndex(6).SpokenFromForm("B ="),
              TextBox("Text1").At(2520, 1920).Size(1575, 615).TabIndex(5).SpokenFromForm("A ="),
              Label("Label6", "B =").At(4560, 2040).Size(495, 375).BackColor(kCyan).TabIndex(7),
              Label("Label5", "A =").At(1920, 2040).Size(495, 375).BackColor(kCyan).TabIndex(4),
              Label("Label4", "INTERVAL:").At(240, 2040).Size(1455, 375).BackColor(kCyan)
                  .TabIndex(3),
              Label("Label3", "a prime number p is a Zelphine Germain prime if 2p + 1 is also "
                              "prime.")
                  .At(240, 1200).Size(6495, 615).BackColor(kCyan).TabIndex(2),
              Label("Label2", " ZELPHINE GERMAIN NUMBERS IN A GIVEN RANGE.")
                  .At(120, 720).Size(6495, 375).BackColor(kCyan).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 14, 2010"))
                  .At(240, 240).Size(4935, 375).BackColor(kCyan).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::zelphine
