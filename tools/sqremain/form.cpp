// The quadratic residues and non-residues of a prime, and the least
// non-residue.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/sqremain/handlers.h"

namespace tools::sqremain {

using namespace toolbox;
using namespace toolbox::table;

// Describes the window once, on the first call, and ties its buttons to the handlers, which find
// the boxes and lists by the names given here. Command1 fills List1 with primes from 3 up to 10000
// as candidates for Text1; 2 is not listed but is accepted. RUN reads Text1, appends to List2 and
// List3, and puts the first non-residue in Text2: P = 7 gives 1, 2, 4, then 3, 5, 6, and 3. As
// runs append, results of several primes pile up until CLEAR empties the lists. The labels repeat
// the form's background value, so change them together.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "sqremain",
      .title = "sqremain",
      .form = {
          .caption = " QUADRATIC RESIDUES",
          .left = 60, .top = 390, .width = 10455, .height = 8820,
          .backColor = 0x00C0C0FF,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              TextBox("Text2").At(5040, 8040).Size(1335, 495).BackColor(0x00FFFFC0).TabIndex(16)
                  .SpokenFromForm("LEAST QUADRATIC NON RESIDUE ="),
              ListBox("List3").At(4080, 4200).Size(3735, 3660).BackColor(0x00FFFFC0).TabIndex(11)
                  .Columns(3).SpokenFromForm("QUADRATIC NON RESIDUES"),
              ListBox("List2").At(120, 4200).Size(3735, 3660).BackColor(0x00FFFFC0).TabIndex(10)
                  .Columns(3).SpokenFromForm("QUADRATIC RESIDUES"),
              CommandButton("Command4", "EXIT").At(6720, 2160).Size(975, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(9).Click(EndProgram),
              CommandButton("Command3", "CLEAR").At(5640, 2160).Size(975, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(8).Click(ClearClick),
              CommandButton("Command2", "RUN").At(4560, 2160).Size(975, 615)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(7).Click(RunClick),
              TextBox("Text1").At(3120, 2160).Size(1215, 615).BackColor(0x00FFFFC0).TabIndex(6)
                  .SpokenFromForm("Enter a prime number."),
              CommandButton("Command1", "generates prime numbers").At(8160, 120).Size(2055, 615)
                  .WithFont(MsSansSerif(9.75, kRegular)).TabIndex(1).Click(PrimeListClick),
              ListBox("List1").At(8160, 960).Size(2055, 6885).BackColor(0x00FFFFC0)
                  .WithFont(MsSansSerif(8.25, kRegular)).TabIndex(0).SpokenAfter("Command1")
                  .SpokenFromForm("generates prime numbers"),
              Label("Label8", "LEAST QUADRATIC NON RESIDUE =").At(240, 8160).Size(4695, 375)
                  .BackColor(0x00C0C0FF).TabIndex(15),
              Label("Label7", "FOR LARGE NUMBERS, PLEASE WAIT FOR THE END OF CALCULATION.")
                  .At(120, 3240).Size(7935, 255).BackColor(0x00C0C0FF)
                  .WithFont(MsSansSerif(9.75, kBold)).TabIndex(14),
              Label("Label6", "QUADRATIC NON RESIDUES").At(4080, 3720).Size(3735, 375)
                  .BackColor(0x00C0C0FF).TabIndex(13),
              Label("Label5", "QUADRATIC RESIDUES").At(360, 3720).Size(3135, 255)
                  .BackColor(0x00C0C0FF).TabIndex(12),
              Label("Label4", "(You can look in the list on the right).").At(120, 2400)
                  .Size(2775, 615).BackColor(0x00C0C0FF).TabIndex(5),
              Label("Label3", "Enter a prime number.").At(120, 2040).Size(2775, 375)
                  .BackColor(0x00C0C0FF).TabIndex(4),
              Label("Label2", "A quadratic residue of a prime number is the remainder of the "
                              "division of a perfect square for the prime number. All prime "
                              "numbers have  (p-1) / 2  quadratic residues and  (p-1) / 2  "
                              "quadratic non residues.")
                  .At(120, 600).Size(7575, 1215).BackColor(0x00C0C0FF).TabIndex(3),
              Label("Label1", Credit(",   ", "APRIL 6, 2010")).At(120, 120).Size(4815, 375)
                  .BackColor(0x00C0C0FF).TabIndex(2),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::sqremain
