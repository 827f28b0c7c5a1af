// Text printed on a form or a picture box, as a user reaches it: a click on
// it and Ctrl+A, Ctrl+C (or the context menu's Copy) put it on the
// clipboard, Ctrl+A marks it, a line cut at the form's edge shows whole in
// its tooltip, and circlemeter's digits move under PageDown, PageUp, Home,
// End and the arrows as they move under the bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/printed_copy.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;

const ToolDefinition& Tool(const char* name) {
  const ToolDefinition* tool = FindTool(name);
  if (tool == nullptr) throw std::logic_error(std::string("tool not built: ") + name);
  return *tool;
}

std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start))
    lines.push_back(text.substr(start, end - start));
  return lines;
}

detail::SurfaceWidget* Surface(FormHost& host, const std::string& name) {
  if (name == "Form1") return host.TheForm().SurfaceWidget();
  return host.TheForm().Get<PictureBox>(name).SurfaceWidget();
}

// The copy keeps the columns and the lines between, and leaves out what
// only places the text: the empty lines above and below it, the blanks
// every line starts with and those at the ends.
TEST(PrintedCopy, LeavesOutOnlyWhatPlacesTheText) {
  EXPECT_EQ(detail::CopiedText({}).toStdString(), "");
  EXPECT_EQ(detail::CopiedText({"", "   ", ""}).toStdString(), "");
  EXPECT_EQ(detail::CopiedText({"", "", " 2 * 2 * 3 ", ""}).toStdString(), "2 * 2 * 3\n");
  EXPECT_EQ(
      detail::CopiedText({"   1 / 1      =  1 ", "", "  17 / 12    =  1.4 ", "  "}).toStdString(),
      " 1 / 1      =  1\n\n17 / 12    =  1.4\n");
}

// What a click on a tool's printed text, Ctrl+A and Ctrl+C copy: every
// line it printed, its Tab columns lined up in blanks.
struct CopyCase {
  const char* row;
  const char* tool;
  std::vector<std::string> steps;  // type CONTROL TEXT or click CONTROL
  const char* surface;
  int line;                        // the printed line clicked
  std::vector<std::string> first;  // the copy's first lines
  std::size_t lines;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.row; }

class PrintedCopyOf : public ::testing::TestWithParam<CopyCase> {};

TEST_P(PrintedCopyOf, CtrlAThenCtrlCCopiesEveryPrintedLine) {
  const CopyCase& c = GetParam();
  FormHost host(Tool(c.tool), {});
  for (const std::string& step : c.steps) {
    const std::size_t blank = step.find(' '), second = step.find(' ', blank + 1);
    if (step.starts_with("type "))
      host.Type(step.substr(blank + 1, second - blank - 1), step.substr(second + 1));
    else
      host.Click(step.substr(blank + 1));
  }
  QApplication::clipboard()->setText("before");
  host.ClickLine(c.surface, c.line);
  host.Key("Ctrl+A");
  host.Key("Ctrl+C");
  const std::vector<std::string> copied = Lines(Clipboard());
  ASSERT_EQ(copied.size(), c.lines) << Clipboard();
  for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(copied[i], c.first[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, PrintedCopyOf,
    ::testing::Values(
        CopyCase{"DecomposeProduct",
                 "decompose",
                 {"type Text1 12", "click Command1"},
                 "Form1",
                 8,
                 {"2 * 2 * 3"},
                 1},
        CopyCase{"RootratioTable",
                 "rootratio",
                 {"click Command1"},
                 "Form1",
                 25,
                 {"1 / 1                                     =    1",
                  "3 / 2                                     =    1.5",
                  "7 / 5                                     =    1.4",
                  "17 / 12                                   =    1.41666666666667"},
                 30},
        CopyCase{"CirclemeterDigits",
                 "circlemeter",
                 {"type Text1 100", "click Command1"},
                 "Picture1",
                 1,
                 {"pi ~ 3. ...",
                  "141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 105 820 974 944",
                  "592 307 816 406 286 208 998 628 034 825 342 117 068 0", ""},
                 5}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.row); });

// The line for 2^30 runs past the form's edge; the copy holds all of it.
TEST(PrintedCopy, DecomposeCopiesAllThirtyFactorsOfTheCutLine) {
  FormHost host(Tool("decompose"), {});
  host.Type("Text1", "1073741824");
  host.Click("Command1");
  host.ClickLine("Form1", 8);
  host.Key("Ctrl+C");
  std::string thirty = "2";
  for (int factor = 1; factor < 30; ++factor) thirty += " * 2";
  EXPECT_EQ(Clipboard(), thirty + "\n");
}

// circlemeter's digits are reached by Tab on the window onto them too,
// Picture2, which copies the picture it shows; its last line is the time.
TEST(PrintedCopy, CirclemetersWindowOntoTheDigitsCopiesThem) {
  FormHost host(Tool("circlemeter"), {});
  host.Type("Text1", "12");
  host.Click("Command1");
  for (int tab = 0; tab < 10 && host.Dump().find(R"("focus":"Picture2")") == std::string::npos;
       ++tab)
    host.Key("Tab");
  host.Key("Ctrl+C");
  const std::vector<std::string> copied = Lines(Clipboard());
  ASSERT_EQ(copied.size(), 4u) << Clipboard();
  EXPECT_EQ(copied[1], "141 592 653 589 793 2");
  EXPECT_TRUE(copied[3].starts_with("Computation time: ")) << copied[3];
}

// Before anything is printed there is nothing to copy: the clipboard keeps
// what it held.
TEST(PrintedCopy, AnEmptyPictureLeavesTheClipboardAlone) {
  FormHost host(Tool("circlemeter"), {});
  QApplication::clipboard()->setText("kept");
  host.ClickLine("Picture1", 0);
  host.Key("Ctrl+A");
  host.Key("Ctrl+C");
  EXPECT_EQ(Clipboard(), "kept");
}

// The commands of the context menu over `surface` at printed line `line`,
// after choosing `choose` (if any) in it; empty when no menu opens.
std::vector<std::string> MenuAt(detail::SurfaceWidget* surface, int line,
                                const std::string& choose = "") {
  std::vector<std::string> seen;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      seen.push_back(action->text().toStdString() + (action->isEnabled() ? "" : " (greyed)"));
      if (action->text().toStdString() == choose) action->trigger();
    }
    menu->close();
  });
  const QPoint at(4, line * surface->LineHeight() + surface->LineHeight() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
  QApplication::sendEvent(surface, &event);
  QCoreApplication::processEvents();
  return seen;
}

TEST(PrintedCopy, TheContextMenuOverThePrintedTextCopiesIt) {
  FormHost host(Tool("decompose"), {});
  detail::SurfaceWidget* form = Surface(host, "Form1");
  using Menu = std::vector<std::string>;
  // A form with nothing printed keeps its plain background.
  EXPECT_EQ(MenuAt(form, 8), Menu{});
  host.Type("Text1", "12");
  host.Click("Command1");
  EXPECT_EQ(MenuAt(form, 2), Menu{}) << "beside the text";
  QApplication::clipboard()->setText("before");
  EXPECT_EQ(MenuAt(form, 8, "&Copy"), (Menu{"&Copy", "Select &All"}));
  EXPECT_EQ(Clipboard(), "2 * 2 * 3\n");
  // A picture box is all printed area; empty, its commands are greyed.
  FormHost circlemeter(Tool("circlemeter"), {});
  EXPECT_EQ(MenuAt(Surface(circlemeter, "Picture1"), 0),
            (Menu{"&Copy (greyed)", "Select &All (greyed)"}));
}

// The tip over a printed line: its whole text where the form cuts it off,
// nothing where it shows whole.
QString TipOver(detail::SurfaceWidget* surface, int line) {
  QToolTip::hideText();
  const QPoint at(surface->width() / 2, line * surface->LineHeight() + 1);
  QHelpEvent hover(QEvent::ToolTip, at, surface->mapToGlobal(at));
  QApplication::sendEvent(surface, &hover);
  const QString tip = hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return tip;
}

TEST(PrintedCopy, DecomposesLineCutAtTheEdgeShowsWholeInItsTip) {
  FormHost host(Tool("decompose"), {});
  detail::SurfaceWidget* form = Surface(host, "Form1");
  host.Type("Text1", "1073741824");
  host.Click("Command1");
  std::string thirty = "2";
  for (int factor = 1; factor < 30; ++factor) thirty += " * 2";
  EXPECT_EQ(TipOver(form, 8).toStdString(), thirty);
  EXPECT_EQ(TipOver(form, 7), "") << "the line above is empty";
  host.Type("Text1", "1111111111");
  host.Click("Command1");
  EXPECT_EQ(TipOver(form, 8), "") << "11 * 41 * 271 * 9091 fits";
}

// rootratio's table and circlemeter's digits fit their widths: no tips.
TEST(PrintedCopy, LinesThatFitHaveNoTip) {
  FormHost rootratio(Tool("rootratio"), {});
  rootratio.Click("Command1");
  for (const int line : {11, 40}) EXPECT_EQ(TipOver(Surface(rootratio, "Form1"), line), "");
  FormHost circlemeter(Tool("circlemeter"), {});
  circlemeter.Type("Text1", "1000");
  circlemeter.Click("Command1");
  for (const int line : {0, 1, 17})
    EXPECT_EQ(TipOver(Surface(circlemeter, "Picture1"), line), "") << line;
}

QImage Grab(QWidget* widget) {
  QCoreApplication::processEvents();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int PixelsOf(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour.rgb();
  return count;
}

// Ctrl+A marks the printed text in the selection colour, from the left
// edge to the end of each line; a click on it takes the mark away.
TEST(PrintedCopy, CtrlAMarksThePrintedTextUntilAClick) {
  FormHost host(Tool("decompose"), {});
  detail::SurfaceWidget* form = Surface(host, "Form1");
  host.Type("Text1", "12");
  host.Click("Command1");
  const QColor marked = form->palette().color(QPalette::Highlight);
  // The printed line's row, below the box and the buttons.
  const auto printedRow = [&] {
    const QImage shown = Grab(form);
    return shown.copy(0, 8 * form->LineHeight(), shown.width(), form->LineHeight());
  };
  const QImage plain = printedRow();
  ASSERT_EQ(PixelsOf(plain, marked), 0);
  host.ClickLine("Form1", 8);
  EXPECT_EQ(printedRow(), plain) << "a click alone marks nothing";
  host.Key("Ctrl+A");
  const QImage selected = printedRow();
  const int inRow = PixelsOf(selected, marked);
  EXPECT_GT(inRow, 20 * selected.height()) << "the line is marked";
  EXPECT_EQ(PixelsOf(Grab(form), marked), inRow) << "and only the line";
  host.ClickLine("Form1", 8);
  EXPECT_EQ(printedRow(), plain);
}

QImage DigitsShown(FormHost& host) {
  QWidget* window = host.TheForm().Get<PictureBox>("Picture2").Widget();
  detail::SurfaceWidget* digits = Surface(host, "Picture1");
  const int timeLine = static_cast<int>(digits->Printed().size()) - 1;
  const int timeTop = digits->mapTo(window, QPoint(0, timeLine * digits->LineHeight())).y();
  const QImage shown = Grab(window);
  return shown.copy(0, 0, shown.width(), std::min(shown.height(), timeTop));
}

// circlemeter after a scroll key shows what the bar dragged to the same
// value shows, and other digits than before; the key keeps the focus, so
// that the next key moves on.
struct KeyScroll {
  const char* row;
  std::vector<std::string> keys;
};

void PrintTo(const KeyScroll& k, std::ostream* out) { *out << k.row; }

class CirclemeterScrollKeys : public ::testing::TestWithParam<KeyScroll> {};

TEST_P(CirclemeterScrollKeys, ShowWhatTheBarShowsAtTheirValue) {
  FormHost keyed(Tool("circlemeter"), {});
  keyed.Type("Text1", "3000");
  keyed.Click("Command1");
  keyed.ClickLine("Picture1", 3);
  const QImage top = DigitsShown(keyed);
  for (const std::string& key : GetParam().keys) keyed.Key(key);
  EXPECT_NE(keyed.Dump().find(R"("focus":"Picture1")"), std::string::npos);
  const int value = keyed.TheForm().Get<VScrollBar>("VScroll1").Value();
  ASSERT_NE(value, 0);
  const QImage shown = DigitsShown(keyed);
  EXPECT_NE(shown, top) << "other digits show";

  FormHost dragged(Tool("circlemeter"), {});
  dragged.Type("Text1", "3000");
  dragged.Click("Command1");
  dragged.Scroll("VScroll1", value);
  EXPECT_EQ(DigitsShown(dragged), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CirclemeterScrollKeys,
    ::testing::Values(KeyScroll{"PageDown", {"PageDown"}},
                      KeyScroll{"PageDownTwiceThenUp", {"PageDown", "PageDown", "Up"}},
                      KeyScroll{"DownThenRight", {"Down", "Right"}}, KeyScroll{"End", {"End"}},
                      KeyScroll{"EndThenPageUp", {"End", "PageUp"}}),
    [](const ::testing::TestParamInfo<KeyScroll>& info) { return std::string(info.param.row); });

}  // namespace
