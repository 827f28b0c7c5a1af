// Amicable numbers: four scans of fixed stretches below 100000, each into its
// own list.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/amicable/handlers.h"

namespace tools::amicable {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Blue C0, green E0 and red FF, in that order from the high byte down, make a light orange. The
// form and all six labels use it, so the label boxes do not show against the background.
constexpr Colour kPeach = 0x00C0E0FF;
// Background of the four result lists. Their text is set to kWhite at the same time, and the two
// have to change together or the lines become hard to read.
constexpr Colour kBlack = 0x00000000;
constexpr Colour kWhite = 0x00FFFFFF;
// The low two bytes are green and red, both full, with no blue. Only Command2 takes this colour;
// the other buttons leave theirs unset.
constexpr Colour kYellow = 0x0000FFFF;
}  // namespace

// Each stretch is a set of parts tied by number: Command1 runs Scan1Click, which fills List1, and
// so on up to 4. The tie is made of strings, since Scan looks its list up by name and SpokenAfter
// names the button, so a renamed control must be followed through the handlers and this table. A
// scan empties only its own list, so the other three keep their lines until CLEAR empties all
// four. The wait labels are plain fixed text that the handlers do not touch. In List1 the pair 220
// and 284 appears twice, once from each member.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "amicable",
      .title = "amicable",
      .form = {
          .caption = "AMICABLE NUMBERS",
          .left = 60, .top = 390, .width = 10905, .height = 5610,
          .backColor = kPeach,
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command6", "E   X   I   T").At(8520, 120).Size(2055, 375)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(15).Click(EndProgram),
              CommandButton("Command5", "C   L   E   A   R").At(5520, 120).Size(2055, 375)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(14).Click(ClearClick),
              ListBox("List4").At(8160, 2880).Size(2535, 2460).BackColor(kBlack).ForeColor(kWhite)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(11).SpokenAfter("Command4")
                  .SpokenFromForm("70000 < AM. < 100000"),
              CommandButton("Command4", "70000 < AM. < 100000").At(8160, 1800).Size(2535, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(9).Click(Scan4Click),
              CommandButton("Command3", "20000 < AM. < 70000").At(5400, 1800).Size(2535, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(7).Click(Scan3Click),
              ListBox("List3").At(5400, 2880).Size(2535, 2460).BackColor(kBlack).ForeColor(kWhite)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(6).SpokenAfter("Command3")
                  .SpokenFromForm("20000 < AM. < 70000"),
              ListBox("List2").At(2760, 2880).Size(2415, 2460).BackColor(kBlack).ForeColor(kWhite)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(5).SpokenAfter("Command2")
                  .SpokenFromForm("10000 < AM. < 20000"),
              CommandButton("Command2", "10000 < AM. < 20000").At(2760, 1800).Size(2415, 615)
                  .BackColor(kYellow).WithFont(MsSansSerif(9.75, kBold)).TabIndex(3)
                  .Click(Scan2Click),
              ListBox("List1").At(120, 2880).Size(2415, 2460).BackColor(kBlack).ForeColor(kWhite)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(1).SpokenAfter("Command1")
                  .SpokenFromForm("AMICABLE < 10000"),
              CommandButton("Command1", "AMICABLE  <  10000").At(120, 1800).Size(2415, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(0).Click(Scan1Click),
              Label("Label6", "Amicable numbers are two different numbers so related that the sum "
                              "of the proper divisors of one of the numbers is equal to the other. "
                              "(A proper divisor of a number is a positive integer divisor other "
                              "than the number itself).")
                  .At(120, 600).Size(10455, 975).BackColor(kPeach).WithFont(MsSansSerif(12, kBold))
                  .TabIndex(13),
              Label("Label5", Credit("   ", "APRIL 20, 2010")).At(120, 120).Size(5055, 375)
                  .BackColor(kPeach).WithFont(MsSansSerif(12, kBold)).TabIndex(12),
              Label("Label4", "PLEASE WAIT FIVE SECONDS").At(8160, 2520).Size(2535, 255)
                  .BackColor(kPeach).TabIndex(10),
              Label("Label3", "PLEASE WAIT FOUR SECONDS").At(5400, 2520).Size(2535, 255)
                  .BackColor(kPeach).TabIndex(8),
              Label("Label2", "PLEASE WAIT TWO SECONDS").At(2760, 2520).Size(2415, 255)
                  .BackColor(kPeach).TabIndex(4),
              Label("Label1", "PLEASE WAIT TWO SECONDS").At(120, 2520).Size(2415, 255)
                  .BackColor(kPeach).TabIndex(2),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::amicable
