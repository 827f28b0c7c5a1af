// Printed text is drawn from lines kept drawn, with the pixels that
// QPainter::drawText gives each piece where it was printed: what the window
// shows (its pixels on the screen, after each step a user takes: a RUN, the
// thumb moved, a CLEAR) is compared with the pieces drawn by drawText alone,
// in the same process, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/printed_lines.h"
#include "forms/surface_widget.h"

namespace {

using namespace toolbox;
using detail::SurfaceWidget;
namespace row = toolbox::table;

FormHost::Events Quiet() {
  return {.message = [](const std::string&, const std::string&) {}, .end = [] {}};
}

// What the window shows of AREA of SURFACE, as the screen holds its pixels.
QImage Shown(SurfaceWidget& surface, const QRect& shown) {
  QWidget* window = surface.window();
  // On a display, the window is first mapped, given the focus and drawn.
  QElapsedTimer waited;
  waited.start();
  const bool display = QGuiApplication::platformName() != QStringLiteral("offscreen");
  while (display && waited.elapsed() < 2000 &&
         (!window->windowHandle()->isExposed() || waited.elapsed() < 50))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents();
  const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
  return screen.copy(QRect(surface.mapTo(window, shown.topLeft()), shown.size()))
      .convertToFormat(QImage::Format_RGB32);
}

// AREA of SURFACE, its printed pieces drawn by drawText alone.
QImage DrawnByDrawText(const SurfaceWidget& surface, const QRect& shown) {
  QImage image(shown.size(), QImage::Format_RGB32);
  image.fill(surface.BackColour());
  QPainter painter(&image);
  painter.translate(-shown.topLeft());
  painter.setFont(surface.PrintFont());
  painter.setPen(surface.PrintColour());
  const detail::PrintedLines& lines = surface.Lines();
  for (const detail::PrintedLines::Piece& piece : lines.Pieces())
    painter.drawText(piece.x, piece.line * lines.LineHeight() + lines.Ascent(), piece.text);
  return image;
}

std::string Difference(const QImage& shown, const QImage& drawn) {
  if (shown.size() != drawn.size()) return "the drawings differ in size";
  int count = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == drawn.pixel(x, y)) continue;
      if (count++ == 0) firstX = x, firstY = y;
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
         std::to_string(firstY) + ")";
}

// The part of SURFACE in view, or AREA of it: the rows of a form above its
// controls.
void ExpectShownAsDrawTextDraws(SurfaceWidget& surface, const std::string& what,
                                QRect area = QRect()) {
  const QRect shown = area.isNull() ? surface.ShownRect() : area & surface.ShownRect();
  EXPECT_EQ(Difference(Shown(surface, shown), DrawnByDrawText(surface, shown)), "") << what;
}

// circlemeter's digits, after each step in turn: RUNs of more and of fewer
// digits than the one before, the thumb dragged up and down its range and
// moved by a line and by a page, and a CLEAR.
TEST(PrintedDrawing, CirclemetersDigitsAtEachStepAsDrawTextDrawsThem) {
  const ToolDefinition* tool = FindTool("circlemeter");
  if (tool == nullptr) GTEST_SKIP() << "circlemeter is not built";
  FormHost host(*tool, Quiet());
  SurfaceWidget& digits = *host.TheForm().Get<PictureBox>("Picture1").SurfaceWidget();
  VScrollBar& bar = host.TheForm().Get<VScrollBar>("VScroll1");
  const auto run = [&](const std::string& count) {
    host.Type("Text1", count);
    host.Click("Command1");
    ExpectShownAsDrawTextDraws(digits, "after a RUN of " + count + " digits");
  };
  const auto scroll = [&](int value) {
    host.Scroll("VScroll1", value);
    ExpectShownAsDrawTextDraws(
        digits, "scrolled to " + std::to_string(value) + " of " + std::to_string(bar.Max()));
  };
  run("100");
  run("10000");
  ASSERT_LT(bar.Max(), 0);
  const int line = bar.SmallChange();
  for (const int value : {-line, -line - 7, bar.Max() / 2, bar.Max() / 2 + 5 * line, -1234,
                          bar.Max(), bar.Max() + line + 3, -3 * line, 0})
    scroll(value);
  scroll(bar.Max() / 3);
  run("10000");
  run("2000");
  scroll(bar.Max());
  run("1");
  host.Click("Command3");
  ExpectShownAsDrawTextDraws(digits, "after a CLEAR");
  run("9999");
  scroll(bar.Max());
}

// Text of every kind a form prints: letters that kern, digits that kern
// ("11"), columns set by Tab, an open line that goes on after a repaint,
// accents and letters of other scripts, and a picture box printed over
// and over with the same lines and with others.
class PrintedDrawingOfText : public testing::Test {
 protected:
  PrintedDrawingOfText() {
    // clang-format off
    tool_ = ToolDefinition{
        .name = "printing", .title = "printing",
        .form = {
            .width = 7000, .height = 5000, .font = Arial(8.25, kRegular),
            .objects = {
                row::PictureBox("Picture1").At(120, 2600).Size(6000, 2000).BorderStyle(1)
                    .BackColor(0x00C0FFFF).TabIndex(0),
            }}};
    // clang-format on
    host_ = std::make_unique<FormHost>(tool_, Quiet());
  }

  SurfaceWidget& FormSurface() { return *host_->TheForm().SurfaceWidget(); }
  // The form's rows above its picture box.
  QRect AbovePicture() {
    return QRect(0, 0, FormSurface().width(), Picture().Widget()->geometry().top());
  }
  PictureBox& Picture() { return host_->TheForm().Get<PictureBox>("Picture1"); }

  ToolDefinition tool_;
  std::unique_ptr<FormHost> host_;
};

TEST_F(PrintedDrawingOfText, LinesOfEveryKindAsDrawTextDrawsThem) {
  Form& form = host_->TheForm();
  form.Print({"AVATAR To Yo Wa 111 11.11 1 1 \"quoted\" (x) [y] {z} ~ _ | fi fl"});
  form.Print({"N =", 1111, Tab{20}, "RESULT", Tab{40}, 7.5});
  form.Print({" open line"}, kKeepLine);
  ExpectShownAsDrawTextDraws(FormSurface(), "a line left open", AbovePicture());
  form.Print({" goes on"});
  form.Print({});
  form.Print({"  after an empty line"});
  ExpectShownAsDrawTextDraws(FormSurface(), "ASCII alone", AbovePicture());
  form.Print({"é ü ñ x² αβγ"});
  ExpectShownAsDrawTextDraws(FormSurface(), "with accents and Greek", AbovePicture());
}

TEST_F(PrintedDrawingOfText, APictureReprintedAsDrawTextDrawsIt) {
  PictureBox& picture = Picture();
  SurfaceWidget& surface = *picture.SurfaceWidget();
  const auto print = [&](const std::vector<std::string>& lines) {
    picture.Cls();
    for (const std::string& line : lines) picture.Print({line});
  };
  const std::vector<std::string> first = {" 141 592 653 589", " 793 238 462 643", " 383 279"};
  print(first);
  ExpectShownAsDrawTextDraws(surface, "printed");
  print(first);
  ExpectShownAsDrawTextDraws(surface, "printed again");
  print({" 141 592 653 589", " 111 111 111 111", " 383 279"});
  ExpectShownAsDrawTextDraws(surface, "its middle line changed");
  print({" 141 592 653 589"});
  ExpectShownAsDrawTextDraws(surface, "fewer lines");
  picture.Print({" 793 238 462 643"});
  ExpectShownAsDrawTextDraws(surface, "a line added below");
  picture.Cls();
  ExpectShownAsDrawTextDraws(surface, "cleared");
}

}  // namespace
