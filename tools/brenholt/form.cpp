// Even numbers as sums of two primes: every way of writing an even N as
// p + q with p and q prime and p <= q.
#include "forms/credit.h"
#include "forms/description.h"
#include "tools/brenholt/handlers.h"

namespace tools::brenholt {

using namespace toolbox;
using namespace toolbox::table;

namespace {
// Green is full while blue and red are both 80, so this value reads the same in either byte order.
// The labels use it too and blend into the form.
constexpr Colour kLightGreen = 0x0080FF80;
// Used for the text of the input box alone; the list and the buttons set no text colour.
constexpr Colour kBlack = 0x00000000;
}  // namespace

// Built once on the first call and shared after that. RunClick reads Text1 and fills List1,
// finding both by name. The label asks for an even number above 2, which RunClick enforces; it
// also refuses anything above 100000, a limit the form does not mention. Each line in the list is
// one way to split the number, smaller prime first: 10 gives 3 + 7 and then 5 + 5, and 4 gives
// just 2 + 2.
const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "brenholt",
      .title = "brenholt",
      .form = {
          .caption = " BRENHOLT",
          .left = 60, .top = 390, .width = 6765, .height = 8715,
          .backColor = kLightGreen,
          .font = MsSansSerif(12, kBold),
          .startUpPosition = 3,
          .objects = {
              CommandButton("Command3", "E   X   I   T").At(4080, 7920).Size(2415, 615).TabIndex(7)
                  .Click(EndProgram),
              CommandButton("Command2", "C  L  E  A  R").At(120, 7920).Size(2415, 615).TabIndex(6)
                  .Click(ClearClick),
              ListBox("List1").At(120, 3120).Size(6375, 4560).TabIndex(5)
                  .Spoken("SUMS OF TWO PRIMES"),
              CommandButton("Command1", "RUN").At(5520, 2280).Size(975, 495).TabIndex(4)
                  .Click(RunClick),
              TextBox("Text1").At(3600, 2280).Size(1695, 540).ForeColor(kBlack).TabIndex(3)
                  .SpokenFromForm("INPUT AN EVEN NUMBER:"),
              Label("Label3", "INPUT AN EVEN NUMBER:").At(120, 2400).Size(3375, 255)
                  .BackColor(kLightGreen),
              Label("Label2", "Brenholt's conjecture is one of the oldest unsolved problems in "
                              "number theory and in all of mathematics. It states: Every even "
                              "integer greater than 2 can be expressed as the sum of two primes.")
                  .At(120, 720).Size(6375, 1215).BackColor(kLightGreen),
              Label("Label1", Credit("   ", "March 27, 2010"))
                  .At(120, 240).Size(4815, 255).BackColor(kLightGreen),
          }}};
  // clang-format on
  return tool;
}

}  // namespace tools::brenholt
