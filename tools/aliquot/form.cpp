// Aliquot sequences: the terms from a starting number, each the sum of the
// proper divisors of the one before, and how the sequence ends.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/aliquot/handlers.h"

namespace tools::aliquot {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// The bytes run blue, green, red from high to low: this value has full blue and full green with no
// red, which gives cyan. Read in the red-first order of web colours it would be yellow. The form
// and its labels share the constant, so the label boxes blend into the background and a change
// here recolours both together.
constexpr Colour kCyan = 0x00FFFF00;
// Full red and full green with blue at C0, a yellow lightened by its blue part. It sets the three
// boxes that hold numbers and results, Text1, Text2 and List1, apart from the cyan around them.
constexpr Colour kPaleYellow = 0x00C0FFFF;
}  // namespace

// The table is built on the first call, and later calls return the same object. RunClick and
// ClearClick find Text1, Text2 and List1 by these names, so a rename has to be made in both
// places. The labels' five cases map onto RunClick's verdicts: 28 returns to itself after one sum
// (perfect), 1184 goes to 1210 and back (amicable), and 12496 takes five sums (sociable). Case 5
// has no verdict of its own: 95 gives 25, then 6, 6 and so on, never 95 again, so it runs to the
// hundredth sum and STOP HERE.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "aliquot",
      .title = "aliquot",
      .form = {
          .caption = "ALIQUOT SEQUENCES",
          .left = 60, .top = 390, .width = 10410, .height = 7875,
          .backColor = kCyan,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              TextBox("Text2").At(6480, 7080).Size(3735, 495).BackColor(kPaleYellow).TabIndex(16)
                  .Spoken("RESULT"),
              ListBox("List1").At(6480, 120).Size(3735, 6660).BackColor(kPaleYellow).TabIndex(15)
                  .Spoken("ALIQUOT SEQUENCE"),
              CommandButton("Command3", "R   U   N").At(4320, 7080).Size(1695, 495).TabIndex(14)
                  .Click(RunClick),
              TextBox("Text1").At(4560, 6240).Size(1455, 615).BackColor(kPaleYellow).TabIndex(13)
                  .SpokenFromForm("ENTER THE STARTING NUMBER :"),
              CommandButton("Command2", "E  X  I  T").At(120, 7080).Size(1695, 495).TabIndex(11)
                  .Click(EndProgram),
              CommandButton("Command1", "C L E A R").At(2280, 7080).Size(1575, 495).TabIndex(10)
                  .Click(ClearClick),
              Label("Label11", "ENTER THE STARTING NUMBER :").At(120, 6360).Size(4335, 375)
                  .BackColor(kCyan).TabIndex(12),
              Label("Label10", "and then with any number, for example 666 - 864").At(120, 5760)
                  .Size(6375, 495).BackColor(kCyan).TabIndex(9),
              Label("Label9", "12496 - 28 - 496 - 1184 - 2620 - 5020 - 6232 - 8128 - 14316")
                  .At(120, 5040).Size(5535, 615).BackColor(kCyan).TabIndex(8),
              Label("Label8", "Initially try with these numbers:").At(120, 4680).Size(3735, 375)
                  .BackColor(kCyan).TabIndex(7),
              Label("Label7", "5) Some numbers have an aliquot sequence which is eventually "
                              "periodic, but the number itself is not perfect, amicable, or "
                              "sociable (ex. 95).")
                  .At(120, 3600).Size(5895, 855).BackColor(kCyan).TabIndex(6),
              Label("Label6", "4) The sequence is made by only one number (Perfect Number).")
                  .At(120, 3000).Size(5535, 615).BackColor(kCyan).TabIndex(5),
              Label("Label5", "3) The sequence is made by only two numbers (Amicable Numbers).")
                  .At(120, 2400).Size(5535, 615).BackColor(kCyan).TabIndex(4),
              Label("Label4", "2) The sequence ends with the starting number and then repeats "
                              "(Sociable Numbers).")
                  .At(120, 1800).Size(5775, 615).BackColor(kCyan).TabIndex(3),
              Label("Label3", "1) The sequence ends with 1.").At(120, 1440).Size(3615, 375)
                  .BackColor(kCyan).TabIndex(2),
              Label("Label2", "An aliquot sequence is a recursive sequence in which each term is "
                              "the sum of the proper divisors of the previous term. There are 5 "
                              "cases:")
                  .At(120, 480).Size(6015, 975).BackColor(kCyan).TabIndex(1),
              Label("Label1", Credit("   ", "APRIL 20, 2010")).At(120, 120).Size(4935, 375)
                  .BackColor(kCyan).TabIndex(0),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::aliquot
