// Digits of pi against Gauss's formula summed with GMP integers: the digits
// printed for N are pi's first digits correctly rounded, for every N whose
// rounding limb is the last limb of the sum and for one N of every other
// limb count; and the scroll bar reaches every printed line, one line per
// arrow and five per page.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QScrollBar>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "oracles/circlemeter.h"
#include "probe.h"

namespace {

namespace oracle = toolbox::testing::circlemeter;

using oracle::Decimals;

void ExpectTimeLine(const std::string& line, int n) {
  const std::string head = " Computation time: ", tail = " seconds";
  ASSERT_TRUE(line.starts_with(head) && line.ends_with(tail)) << "N = " << n << ": " << line;
  const std::string number = line.substr(head.size(), line.size() - head.size() - tail.size());
  char* end = nullptr;
  const double seconds = std::strtod(number.c_str(), &end);
  EXPECT_GE(seconds, 0) << line;
  EXPECT_EQ(std::string(end), " ") << "one blank after the number: " << line;
}

void CheckRuns(int fromLimbs, int toLimbs) {
  toolbox::testing::Probe probe("circlemeter");
  for (int n = 1; n <= 10000; ++n) {
    const int limbs = oracle::Limbs(n);
    if (limbs < fromLimbs || limbs > toLimbs) continue;
    // Every N whose rounding limb is the last limb; one N of every other M.
    if (limbs % 3 != 0 && n != std::max(1, 4 * limbs - 12 + limbs % 4)) continue;
    probe.Type("Text1", std::to_string(n));
    probe.Click("Command1");
    std::vector<std::string> printed = probe.Printed("Picture1");
    ASSERT_FALSE(printed.empty()) << "N = " << n;
    const std::string time = printed.back();
    printed.pop_back();
    ASSERT_EQ(printed, oracle::DigitLines(n)) << "N = " << n;
    ExpectTimeLine(time, n);
    ASSERT_EQ(probe.Text("Text1"), std::to_string(n));
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

// Slices of equal work: a run costs about the square of its limbs.
TEST(CirclemeterAgainstGauss, UpTo1309Limbs) { CheckRuns(3, 1309); }
TEST(CirclemeterAgainstGauss, UpTo1649Limbs) { CheckRuns(1310, 1649); }
TEST(CirclemeterAgainstGauss, UpTo1888Limbs) { CheckRuns(1650, 1888); }
TEST(CirclemeterAgainstGauss, UpTo2078Limbs) { CheckRuns(1889, 2078); }
TEST(CirclemeterAgainstGauss, UpTo2238Limbs) { CheckRuns(2079, 2238); }
TEST(CirclemeterAgainstGauss, UpTo2378Limbs) { CheckRuns(2239, 2378); }
TEST(CirclemeterAgainstGauss, UpTo2503Limbs) { CheckRuns(2379, 2503); }

// The oracle itself against digits of pi known by heart, and the rounding.
TEST(CirclemeterAgainstGauss, OracleKnownDigits) {
  EXPECT_EQ(Decimals().substr(0, 50), "14159265358979323846264338327950288419716939937510");
  // Six nines from the 762nd decimal on, then an 8: rounding there carries
  // through all of them.
  EXPECT_EQ(Decimals().substr(760, 8), "49999998");
  EXPECT_EQ(oracle::RoundDecimals(Decimals(), 767), Decimals().substr(0, 760) + "5000000");
  EXPECT_EQ(oracle::RoundDecimals("1239", 3), "124");
  EXPECT_EQ(oracle::RoundDecimals("1299", 3), "130");
}

// The scroll range at the line height the platform draws: the picture holds
// the whole output, the bar's Max brings its last line (the time) to the
// bottom of the window, an arrow moves one line and a page five.
TEST(CirclemeterScrolling, EveryLineOfTenThousandDigitsIsReachable) {
  toolbox::FormHost host(
      *toolbox::FindTool("circlemeter"),
      {.message = [](const std::string& text, const std::string&) { ADD_FAILURE() << text; },
       .end = nullptr});
  host.Type("Text1", "10000");
  host.Click("Command1");
  toolbox::Form& form = host.TheForm();
  auto& Picture1 = form.Get<toolbox::PictureBox>("Picture1");
  auto& Picture2 = form.Get<toolbox::PictureBox>("Picture2");
  auto& VScroll1 = form.Get<toolbox::VScrollBar>("VScroll1");
  auto* bar = static_cast<QScrollBar*>(VScroll1.Widget());

  const double line = Picture1.TextHeight("A");
  const double bottom = Picture1.CurrentY();
  ASSERT_EQ(Picture1.PrintedLines().size(), 170u);
  EXPECT_EQ(bottom, 170 * line);
  EXPECT_GE(Picture1.Height(), bottom);
  EXPECT_TRUE(VScroll1.Enabled());
  EXPECT_EQ(VScroll1.SmallChange(), line);
  EXPECT_EQ(VScroll1.LargeChange(), 5 * line);
  EXPECT_EQ(VScroll1.Max(), Picture2.ScaleHeight() - bottom);

  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(VScroll1.Value(), -line);
  EXPECT_EQ(Picture1.Top(), -line);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(Picture1.Top(), -6 * line);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Picture1.Top(), -5 * line);

  // Page by page to the end: the time line ends at the window's lower edge.
  for (int page = 0; page < 100 && VScroll1.Value() > VScroll1.Max(); ++page)
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(VScroll1.Value(), VScroll1.Max());
  EXPECT_EQ(Picture1.Top(), VScroll1.Max());
  EXPECT_EQ(Picture1.Top() + bottom, Picture2.ScaleHeight());

  // And back to the first line.
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Picture1.Top(), 0);
}

}  // namespace
