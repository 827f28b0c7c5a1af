// The real programs as native Wayland clients: every form opens as a window
// of the compositor, takes typed input, runs its RUN handler, shows its
// message box as a window of its own, and keeps the size its table gives.
// Run by wayland_test.sh under a headless compositor, with the Wayland
// platform; any other platform fails the run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ostream>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "forms/surface_widget.h"
#include "forms/units.h"

namespace {

using namespace toolbox;

// One form worked as a user would: TYPED typed into BOX (none for the tools
// without input), then BUTTON (its RUN) clicked, which shows MESSAGE (none
// when the run succeeds).
struct Case {
  const char* tool;
  const char* box;
  const char* typed;
  const char* button;
  const char* message;
};

// An input that every tool refuses (0, or an A not below P), so that RUN
// shows a message box; the three tools without input just run.
const Case kCases[] = {
    {"test", "Text1", "0", "Command1", "N MUST BE AN INTEGER > = 2"},
    {"upstep", "Text1", "0", "Command1", "N MUST BE AN INTEGER > 0"},
    {"decompose", "Text1", "0", "Command1", "N MUST BE INTEGER > 0"},
    {"pairscan", "Text1", "0", "Command1", "N MUST BE INTEGER > 0"},
    {"zelphine", "Text1", "0", "Command1", "A MUST BE AN INTEGER > 0"},
    {"desert", "Text1", "0", "Command1", "A MUST BE AN INTEGER >0"},
    {"sweeper", "Text1", "0", "Command1", "UPPER LIMIT MUST BE AN INTEGER > 0"},
    {"fortyone", "Text1", "0", "Command1", "A MUST BE AN INTEGER > 0"},
    {"brenholt", "Text1", "0", "Command1", "N MUST BE AN INTEGER EVEN NUMBER > 2"},
    {"exprem", "Text1", "0", "Command1", "A MUST BE INTEGER > 0"},
    {"order", "Text1", "0", "Command1", "A MUST BE < P"},
    {"sqremain", "Text1", "0", "Command2", "INPUT A PRIME NUMBER !"},
    {"least", "Text1", "0", "Command2", "P MUST BE A PRIME NUMBER"},
    {"sqrootmod", "Text1", "0", "Command2", "A MUST BE AN INTEGER > 0"},
    {"divisors", "Text1", "0", "Command1", "N MUST BE AN INTEGER > 0"},
    {"amicable", "", "", "Command1", ""},
    {"aliquot", "Text1", "0", "Command3", "N MUST BE AN INTEGER > 0"},
    {"twosquares", "Text1", "0", "Command1", "N MUST BE INTEGER > 0"},
    {"zeph", "Text1", "0", "Command1", "A MUST BE INTEGER > 0"},
    {"elliptic", "Text1", "0", "Command1", "K MUST BE AN INTEGER > 0"},
    {"hypoten", "Text1", "0", "Command1", "M MUST BE INTEGER > 0"},
    {"falvero", "", "", "Command1", ""},
    {"marwick", "Text1", "0", "Command1", "N MUST BE INTEGER > 0"},
    {"binomrow", "txtRow", "0", "cmdGo", "N MUST BE INTEGER > 0"},
    {"ladderroot", "Text1", "0", "Command1", "S MUST BE AN INTEGER >1"},
    {"rootratio", "", "", "Command1", ""},
    {"circlemeter", "Text1", "0", "Command1", "INPUT AN INTEGER > 0 !"},
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.tool; }

// What a modal box was while it was open.
struct SeenBox {
  bool seen = false;
  bool exposed = false;  // a surface of the compositor, mapped and drawn
  std::string title, text;
};

// Clicks BUTTON with the mouse. A box that the click opens is read once the
// compositor shows it, and closed with OK; one that never shows is closed
// after five seconds, so that nothing waits for a click.
SeenBox ClickAndReadBox(QWidget* button) {
  SeenBox box;
  int polls = 0;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    box.seen = true;
    box.title = shown->windowTitle().toStdString();
    box.text = shown->text().toStdString();
    box.exposed = shown->windowHandle() != nullptr && shown->windowHandle()->isExposed();
    if (!box.exposed && ++polls < 500) return;
    poll.stop();
    if (QAbstractButton* ok = shown->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      shown->done(0);
    }
  });
  poll.start();
  QTest::mouseClick(button, Qt::LeftButton);
  poll.stop();
  return box;
}

TEST(Wayland, ThePlatformIsWayland) {
  EXPECT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
}

TEST(Wayland, EveryBuiltToolHasACase) {
  std::set<std::string> covered;
  for (const Case& row : kCases) covered.insert(row.tool);
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    EXPECT_TRUE(covered.count(entry.name)) << entry.name;
  }
}

class WaylandForm : public testing::TestWithParam<Case> {};

TEST_P(WaylandForm, OpensTakesInputRunsAndKeepsItsSize) {
  const Case& row = GetParam();
  const ToolDefinition* tool = FindTool(row.tool);
  if (tool == nullptr) GTEST_SKIP() << row.tool << " is not built";
  const auto live = detail::StartProgram(*tool);
  QWidget* window = live->Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000)) << "the compositor never showed the form";
  // The compositor may offer a size of its own; the form keeps its table's.
  const QSize size(detail::TwipsToPixels(tool->form.width),
                   detail::TwipsToPixels(tool->form.height));
  QTest::qWait(50);
  EXPECT_EQ(live->Client()->size(), size);
  EXPECT_EQ(window->windowTitle().toStdString(), tool->form.caption);

  Form& form = live->TheForm();
  if (*row.box != '\0') {
    auto& box = form.Get<TextBox>(row.box);
    box.Widget()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box.Widget(), row.typed);
    EXPECT_EQ(box.Text(), row.typed);
  }
  const SeenBox seen = ClickAndReadBox(form.Find(row.button)->Widget());
  if (*row.message != '\0') {
    ASSERT_TRUE(seen.seen) << "no message box";
    EXPECT_TRUE(seen.exposed) << "the message box never showed";
    EXPECT_EQ(seen.text, row.message);
    EXPECT_EQ(seen.title, tool->title);
  } else {
    EXPECT_FALSE(seen.seen) << "an unexpected box: " << seen.text;
  }
  QTest::qWait(50);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(live->Client()->size(), size) << "the form changed its size";
}

INSTANTIATE_TEST_SUITE_P(EveryTool, WaylandForm, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.tool);
                         });

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
