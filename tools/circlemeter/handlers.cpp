#include "tools/circlemeter/handlers.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "forms/form.h"
#include "runtime/runtime.h"
#include "tools/circlemeter/machin.h"

namespace tools::circlemeter {

using namespace toolbox;

namespace {

constexpr double kSecondsPerDay = 86400;

// The digits into Picture1: limbs 2 to P in groups of three digits, 60 to a
// line, every digit line starting with a blank, the last limb rounded on the
// limb after it.
void PrintDigits(PictureBox& Picture1, MachinSum& sums) {
  const DigitLayout layout = LayoutFor(sums.LimbCount);
  const std::int32_t G = layout.groups;
  const std::vector<std::int32_t>& PiSum = sums.PiSum;
  RoundLastPrintedLimb(sums.PiSum, layout.lastLimb);

  Picture1.Print({" pi ~ 3. ..."});
  Picture1.Print({" "}, kKeepLine);
  for (std::int32_t i = 1; i <= G - 1; ++i) {
    Picture1.Print({FormatText(PiSum[3 * i - 1], "000\\ 0"), FormatText(PiSum[3 * i], "00\\ 00"),
                    FormatText(PiSum[3 * i + 1], "0\\ 000\\ ")},
                   kKeepLine);
    if (i % 5 == 0) {
      Picture1.Print();
      Picture1.Print({" "}, kKeepLine);
    }
  }
  Picture1.Print({FormatText(PiSum[3 * G - 1], "000\\ 0")});
  Picture1.Print();
}

}  // namespace

void RunClick(Form& Form1) {
  auto& Text1 = Form1.Get<TextBox>("Text1");
  auto& Command1 = Form1.Get<CommandButton>("Command1");
  auto& Picture1 = Form1.Get<PictureBox>("Picture1");
  auto& Picture2 = Form1.Get<PictureBox>("Picture2");
  auto& VScroll1 = Form1.Get<VScrollBar>("VScroll1");

  Picture1.Cls();
  const double V = ValueOfText(Text1.Text());
  if (Floor(V) != V || V < 1) return Refuse(Form1, "INPUT AN INTEGER > 0 !", {"Text1"});
  if (V > 10000) return Refuse(Form1, "NUMBER OF DIGITS MAX. 10000", {"Text1"});
  VScroll1.SetValue(0);
  YieldToEvents();

  ShowHourglass();
  Command1.SetEnabled(false);
  VScroll1.SetEnabled(false);
  // The box shows the number that was read (0100 shows as 100). A text that
  // goes on after its number, such as 12 followed by letters, reads as that
  // number, as in every tool, and shows it.
  Text1.SetText(PlainNumberText(std::fabs(V)));
  const double N = ValueOfText(Text1.Text());
  MachinSum sums(ToInt32(N));

  // The clock is kept whole: in single precision, late in the day, it would
  // count in steps of 1/128 second. A run over midnight counts on.
  const double StartTime = ClockSeconds();
  sums.SumSeries();
  PrintDigits(Picture1, sums);
  double seconds = ClockSeconds() - StartTime;
  if (seconds < 0) seconds += kSecondsPerDay;
  Picture1.Print({" Computation time: ", Single{static_cast<float>(seconds)}, " seconds"});

  // The picture holds the whole output, whatever the platform's line height.
  if (Picture1.CurrentY() > Picture1.Height()) Picture1.SetHeight(Picture1.CurrentY());
  VScroll1.SetSmallChange(ToInt16(Picture1.TextHeight("A")));
  VScroll1.SetLargeChange(5 * VScroll1.SmallChange());
  const std::int32_t R = ToInt32(Picture2.ScaleHeight() - Picture1.CurrentY());
  if (R < 0) {
    VScroll1.SetMax(R);
    VScroll1.SetEnabled(true);
  }
  Command1.SetEnabled(true);
  RestorePointer();
}

void ClearClick(Form& Form1) {
  Empty(Form1, {"Text1"});
  Form1.Get<PictureBox>("Picture1").Cls();
  Form1.Get<PictureBox>("Picture2").Cls();
}

// Both move Picture1 to the scroll bar's value (0 down to the negative Max).
void VScroll1Change(Form& Form1) {
  Form1.Get<PictureBox>("Picture1").SetTop(Form1.Get<VScrollBar>("VScroll1").Value());
  Form1.Get<TextBox>("Text1").SetFocus();
}

void VScroll1Scroll(Form& Form1) { VScroll1Change(Form1); }

}  // namespace tools::circlemeter
