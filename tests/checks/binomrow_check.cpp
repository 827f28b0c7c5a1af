// Every row from 1 to 50 against the multiplicative formula, digit for
// digit, whatever way the row number is written; and the window icon.
#include <gtest/gtest.h>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/surface_widget.h"
#include "oracles/binomrow.h"
#include "probe.h"

namespace {

using toolbox::testing::Probe;

using toolbox::testing::binomrow::RowText;

TEST(BinomrowAgainstMultiplicativeFormula, EveryRow) {
  Probe probe("binomrow");
  for (int n = 1; n <= 50; ++n) {
    probe.Type("txtRow", std::to_string(n));
    probe.Click("cmdGo");
    EXPECT_EQ(probe.Text("txtDisp"), RowText(n)) << "N = " << n;
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

// The row number is rounded to the nearest integer, ties to even, before
// the rules; text after the number is ignored.
TEST(BinomrowAgainstMultiplicativeFormula, RowNumbersWrittenOtherwise) {
  Probe probe("binomrow");
  const std::vector<std::pair<std::string, int>> inputs = {
      {"2.5", 2},  {"3.5", 4},    {"0.6", 1},  {"1.5", 2},  {"49.6", 50}, {"50.5", 50},
      {"4E1", 40}, {"23abc", 23}, {" 41", 41}, {"+12", 12}, {"36.0", 36}, {"4.4E+1", 44}};
  for (const auto& [text, n] : inputs) {
    probe.Type("txtRow", text);
    probe.Click("cmdGo");
    EXPECT_EQ(probe.Text("txtDisp"), RowText(n)) << "txtRow = " << text;
    EXPECT_EQ(probe.Text("txtRow"), text);
  }
  EXPECT_TRUE(probe.TakeMessages().empty());
}

// The icon that the form shows is the one drawn in tools/binomrow/icon.svg,
// the same file that the desktop entry installs.
TEST(BinomrowIcon, TheWindowShowsTheDrawnIcon) {
  // The source folder from the build, not __FILE__, which a build that maps
  // its file prefixes (-ffile-prefix-map, as distributions build) shortens.
  const auto file = std::filesystem::path(TOOLBOX_SOURCE_DIR) / "tools/binomrow/icon.svg";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::stringstream svg;
  svg << in.rdbuf();

  const toolbox::ToolDefinition& tool = *toolbox::FindTool("binomrow");
  EXPECT_EQ(tool.form.iconSvg, svg.str());
  toolbox::FormHost host(tool,
                         {.message = [](const std::string&, const std::string&) {}, .end = [] {}});
  const QImage icon =
      host.TheForm().SurfaceWidget()->window()->windowIcon().pixmap(32, 32).toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  // The cyan title bar, the white window below it, the grey shadow at the
  // lower right, and nothing in the top right corner.
  EXPECT_EQ(icon.pixelColor(10, 7), QColor(0x00, 0xFF, 0xFF));
  EXPECT_EQ(icon.pixelColor(12, 20), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(icon.pixelColor(28, 27), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(icon.pixelColor(30, 1).alpha(), 0);
}

}  // namespace
