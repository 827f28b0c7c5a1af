// The launcher as a desktop program: the keys every desktop program has (F1
// for the help and About, Ctrl+W and Ctrl+Q to close), a chosen greyed row
// that still looks greyed, and a window that opens within its screen at a
// large font, where the list scrolls sideways and a cut cell shows its text
// in a tooltip. Run on two screens side by side, a small one (1280 x 800) and
// a large one (launcher_screens.json).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "catalogue/catalogue_list.h"
#include "launcher/help_window.h"
#include "launcher/launcher_window.h"
#include "launcher/screen_room.h"
#include "suite/suite.h"

namespace toolbox::launcher {
namespace {

// The screen of the given size, among those the test runs on.
QScreen* ScreenOf(int width) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().width() == width) return screen;
  }
  return nullptr;
}

constexpr int kSmall = 1280, kLarge = 2560;

// A launcher over a folder that holds every program but least, with a
// recorder in place of the start, made with the pointer on SCREEN and shown
// (unless told not to), where the platform puts it: offscreen, at the top
// left of the small screen.
class Launcher {
 public:
  explicit Launcher(QScreen& screen, bool shown = true) {
    QCursor::setPos(screen.geometry().center());
    for (const ProgramInfo& program : Programs()) {
      if (std::string(program.name) == "least") continue;
      QFile file(folder_.filePath(program.name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    window_ = std::make_unique<LauncherWindow>(Programs(), ProgramLocator(folder_.path()),
                                               [this](const QString& executable, const QString&) {
                                                 started_ << executable;
                                                 return true;
                                               });
    if (shown) Show();
  }

  void Show() {
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::processEvents();  // what the first paint queued
  }

  LauncherWindow& operator*() const { return *window_; }
  LauncherWindow* operator->() const { return window_.get(); }
  QStringList started_;

 private:
  QTemporaryDir folder_;
  std::unique_ptr<LauncherWindow> window_;
};

// The desktop's font for one test, as a desktop set to a large font gives it.
class DesktopFont {
 public:
  explicit DesktopFont(int points) : was_(QApplication::font()) {
    QFont font = was_;
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(was_); }

 private:
  QFont was_;
};

// Whether WINDOW has become the active window (a window shown over its
// launcher reports itself active while the launcher still is).
bool Activated(QWidget* window) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(widget, key, modifiers);
  QApplication::processEvents();
}

// --- The window on its screen -------------------------------------------

// The widest a column's texts are, as the list draws them.
int WidestText(const QTreeWidget& list, int column) {
  int widest = 0;
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    for (int c = 0; c < list.topLevelItem(g)->childCount(); ++c) {
      const QString text = list.topLevelItem(g)->child(c)->text(column);
      widest = std::max(widest, list.fontMetrics().horizontalAdvance(text));
    }
  }
  return widest;
}

// The width of the columns.
int ColumnsWidth(const QTreeWidget& list) {
  int width = 0;
  for (int column = 0; column < list.columnCount(); ++column) width += list.columnWidth(column);
  return width;
}

// Whether the window lies within the screen it is on, frame and all.
testing::AssertionResult WithinItsScreen(const QWidget& window) {
  const QRect frame = window.frameGeometry(), room = window.screen()->availableGeometry();
  if (room.contains(frame)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the frame " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
         << frame.y() << " reaches past the screen " << room.width() << " x " << room.height()
         << " at " << room.x() << ", " << room.y();
}

// With a 16 pt font the columns need some 1580 pixels. Made with the pointer
// on the small screen, where window managers then place it, the window has
// room there, frame and all, and its list scrolls sideways to columns still
// as wide as their texts; on the large screen it shows every column whole.
TEST(LauncherOnItsScreen, OpensWithinTheScreenItOpensOnAtALargeFont) {
  const DesktopFont sixteen_points(16);
  {
    QScreen* small = ScreenOf(kSmall);
    ASSERT_NE(small, nullptr) << "no screen 1280 wide: see launcher_screens.json";
    Launcher launcher(*small, false);
    // Made no larger than the screen: it is not shown too large first.
    EXPECT_LT(launcher->width(), kSmall);
    EXPECT_LT(launcher->height(), small->availableGeometry().height());
    launcher.Show();
    ASSERT_EQ(launcher->screen(), small);
    EXPECT_TRUE(WithinItsScreen(*launcher));
    QTreeWidget* list = launcher->ProgramList();
    for (int column = 0; column < list->columnCount(); ++column) {
      EXPECT_GE(list->columnWidth(column), WidestText(*list, column)) << "column " << column;
    }
    EXPECT_GT(ColumnsWidth(*list), kSmall);
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
  }
  QScreen* large = ScreenOf(kLarge);
  ASSERT_NE(large, nullptr);
  Launcher launcher(*large, false);
  EXPECT_GE(launcher->width(), ColumnsWidth(*launcher->ProgramList()));
  // Put on the small screen all the same (offscreen puts every window
  // there), it is fitted to it once shown.
  launcher.Show();
  ASSERT_EQ(launcher->screen(), ScreenOf(kSmall));
  EXPECT_TRUE(WithinItsScreen(*launcher));
  // Narrowed, the list keeps its columns as wide as their texts.
  EXPECT_GE(launcher->ProgramList()->columnWidth(2), WidestText(*launcher->ProgramList(), 2));
}

// The list of a window narrower than its columns: a cell that the list's edge
// cuts shows its whole text in a tooltip; a cell shown whole shows none.
TEST(LauncherOnItsScreen, ACellCutAtTheEdgeShowsItsTextInATooltip) {
  const DesktopFont sixteen_points(16);
  Launcher launcher(*ScreenOf(kSmall));
  QTreeWidget* list = launcher->ProgramList();
  ASSERT_GT(list->horizontalScrollBar()->maximum(), 0);
  // least's summary is the longest, and runs past the edge.
  // Found by their file names, in the second column.
  const auto row = [&](const char* name) {
    return list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1).value(0);
  };
  QTreeWidgetItem* least = row("least");
  QTreeWidgetItem* test = row("test");
  ASSERT_TRUE(least != nullptr && test != nullptr);
  const auto tooltip_over = [&](QTreeWidgetItem* item, int column) {
    // A tooltip hides a moment after it is told to.
    for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) QTest::qWait(20);
    const QRect cell = list->visualItemRect(item).intersected(list->viewport()->rect());
    const QPoint at(column == 0 ? cell.left() + 4 : cell.right() - 4, cell.center().y());
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
  };
  EXPECT_EQ(tooltip_over(least, 2), least->text(2));
  EXPECT_EQ(tooltip_over(test, 0), QString()) << "a name shown whole";
  // Scrolled to its end, the summary shows whole and needs no tooltip.
  list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
  EXPECT_EQ(tooltip_over(least, 2), QString());
}

// In the list, Right and Left scroll a list narrower than its columns
// sideways, and the choice stays on its program: Left at the left end does
// not move it to the subject's heading.
TEST(LauncherOnItsScreen, RightAndLeftScrollTheListSideways) {
  const DesktopFont sixteen_points(16);
  Launcher launcher(*ScreenOf(kSmall));
  QTreeWidget* list = launcher->ProgramList();
  QScrollBar* sideways = list->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  list->setFocus();
  Press(list, Qt::Key_Down);
  ASSERT_EQ(launcher->ChosenProgram(), "upstep");
  for (int i = 0; i < 100 && sideways->value() < sideways->maximum(); ++i)
    Press(list, Qt::Key_Right);
  EXPECT_EQ(sideways->value(), sideways->maximum());
  EXPECT_EQ(launcher->ChosenProgram(), "upstep");
  for (int i = 0; i < 100 && sideways->value() > 0; ++i) Press(list, Qt::Key_Left);
  Press(list, Qt::Key_Left);
  EXPECT_EQ(sideways->value(), 0);
  EXPECT_EQ(launcher->ChosenProgram(), "upstep");
  EXPECT_TRUE(launcher->StartButton()->isEnabled());
}

// A window larger than its screen, or reaching past its edge (a window
// manager that framed it larger than guessed, a screen smaller than
// expected), is shrunk and moved back within it; one that fits is left alone.
TEST(LauncherOnItsScreen, KeepOnScreenBringsAWindowBackWithinItsScreen) {
  QScreen* screen = ScreenOf(kSmall);
  QWidget window;
  window.setScreen(screen);
  window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(100, 100), QSize(600, 400)));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect fits = window.frameGeometry();
  EXPECT_FALSE(KeepOnScreen(window));
  EXPECT_EQ(window.frameGeometry(), fits);

  window.resize(kSmall + 300, 900);
  QApplication::processEvents();
  EXPECT_TRUE(KeepOnScreen(window));
  QApplication::processEvents();
  EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()));
  EXPECT_FALSE(KeepOnScreen(window)) << "fitted once, it fits";
}

// --- The chosen greyed row -------------------------------------------------

// How many pixels of ROW's line across the list have COLOUR.
int PixelsOf(const QTreeWidget& list, const QTreeWidgetItem* row, const QColor& colour) {
  const QImage drawn = const_cast<QTreeWidget&>(list).viewport()->grab().toImage();
  const QRect line = list.visualItemRect(row).intersected(list.viewport()->rect());
  int count = 0;
  for (int y = line.top(); y <= line.bottom(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) count += drawn.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Chosen, an available row shows the selection's colour; a greyed one shows
// the disabled selection from edge to edge (the indentation before its name
// included) and none of the available one's, in an active window as in an
// inactive one.
TEST(LauncherGreyedRow, ChosenItStaysGreyed) {
  Launcher launcher(*ScreenOf(kSmall));
  QTreeWidget* list = launcher->ProgramList();
  const QPalette palette = list->palette();
  const QColor chosen = palette.color(QPalette::Active, QPalette::Highlight);
  const QColor greyed = palette.color(QPalette::Disabled, QPalette::Highlight);
  ASSERT_NE(chosen, greyed);
  QTest::keyClicks(launcher->FilterField(), "residue");  // sqremain, least, sqrootmod
  ASSERT_EQ(launcher->ChosenProgram(), "sqremain");
  EXPECT_GT(PixelsOf(*list, list->currentItem(), chosen), 0);
  Press(launcher->FilterField(), Qt::Key_Down);
  ASSERT_EQ(launcher->ChosenProgram(), "least");
  QTreeWidgetItem* least = list->currentItem();
  EXPECT_EQ(PixelsOf(*list, least, chosen), 0) << "the greyed row looks available";
  const int indentation = list->visualItemRect(least).left();
  EXPECT_GE(PixelsOf(*list, least, greyed), list->viewport()->width() - indentation);
  const QImage drawn = list->viewport()->grab().toImage();
  const int y = list->visualItemRect(least).center().y();
  for (int x = 0; x < indentation; ++x) {
    ASSERT_EQ(drawn.pixelColor(x, y), greyed) << "the indentation at " << x;
  }
  // Unchosen, it keeps the greyed text on the list's background.
  Press(launcher->FilterField(), Qt::Key_Down);
  EXPECT_EQ(PixelsOf(*list, least, greyed), 0);
  EXPECT_GT(PixelsOf(*list, least, palette.color(QPalette::Disabled, QPalette::Text)), 0);
}

// --- The keys of a desktop program -----------------------------------------

TEST(LauncherKeys, F1OpensTheHelpAndAboutInAWindowOfItsOwnThatEscapeCloses) {
  Launcher launcher(*ScreenOf(kSmall));
  QLineEdit* filter = launcher->FilterField();
  QTest::keyClicks(filter, "twin");
  EXPECT_EQ(launcher->Help(), nullptr) << "made before it was asked for";
  for (QWidget* from : std::initializer_list<QWidget*>{filter, launcher->ProgramList()}) {
    SCOPED_TRACE(from->metaObject()->className());
    from->setFocus();
    Press(from, Qt::Key_F1);
    HelpWindow* help = launcher->Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(Activated(help));
    EXPECT_TRUE(help->isWindow());
    EXPECT_NE(help->window(), launcher->window());
    EXPECT_EQ(QApplication::focusWidget(), help->Text());
    // Escape closes the help alone: the launcher's filter keeps its words.
    Press(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_EQ(filter->text(), "twin");
    EXPECT_EQ(launcher->ShownPrograms(), QStringList{"pairscan"});
    // As the window manager does, the launcher is active again.
    launcher->activateWindow();
    ASSERT_TRUE(Activated(&*launcher));
  }
  // The Help button opens the same window; Ctrl+W closes it alone.
  HelpWindow* help = launcher->Help();
  launcher->HelpButton()->click();
  ASSERT_TRUE(Activated(help));
  EXPECT_EQ(launcher->Help(), help);
  Press(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(launcher->isVisible());
  EXPECT_TRUE(launcher.started_.isEmpty());
}

// What a screen reader reads of the help: the window's name and
// description, and in its text the suite's name, version and licence.
TEST(LauncherKeys, TheHelpIsReadByAScreenReaderWithTheNameVersionAndLicence) {
  Launcher launcher(*ScreenOf(kSmall));
  Press(launcher->FilterField(), Qt::Key_F1);
  HelpWindow* help = launcher->Help();
  ASSERT_NE(help, nullptr);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->text(QAccessible::Name).contains(QString::fromUtf8(kToolboxName.data())));
  EXPECT_FALSE(window->text(QAccessible::Description).isEmpty());
  QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->Text());
  ASSERT_NE(text, nullptr);
  ASSERT_NE(text->textInterface(), nullptr);
  EXPECT_FALSE(text->text(QAccessible::Name).isEmpty());
  const QString read = text->textInterface()->text(0, text->textInterface()->characterCount());
  for (const std::string_view fact : {kToolboxName, kToolboxVersion, kToolboxLicence}) {
    EXPECT_TRUE(read.contains(QString::fromUtf8(fact.data(), fact.size()))) << "not read: " << fact;
  }
  EXPECT_TRUE(read.contains("Version " + QString::fromUtf8(kToolboxVersion.data())));
  EXPECT_TRUE(read.contains("Licence: " + QString::fromUtf8(kToolboxLicence.data())));
  // Every button of the help is named for a screen reader too.
  for (QPushButton* button : help->findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
  }
}

struct CloseCase {
  const char* label;
  Qt::Key key;
  bool from_list;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.label; }

class LauncherCloseKeys : public testing::TestWithParam<CloseCase> {};

// Ctrl+W and Ctrl+Q close the launcher, with the focus in the filter or in
// the list, and start nothing.
TEST_P(LauncherCloseKeys, CloseTheLauncher) {
  Launcher launcher(*ScreenOf(kSmall));
  QTest::keyClicks(launcher->FilterField(), "mod");
  QWidget* focus = launcher->FilterField();
  if (GetParam().from_list) {
    focus = launcher->ProgramList();
    focus->setFocus();
  }
  Press(focus, GetParam().key, Qt::ControlModifier);
  EXPECT_FALSE(launcher->isVisible());
  EXPECT_TRUE(launcher.started_.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, LauncherCloseKeys,
                         testing::Values(CloseCase{"ctrl_w_in_the_filter", Qt::Key_W, false},
                                         CloseCase{"ctrl_w_in_the_list", Qt::Key_W, true},
                                         CloseCase{"ctrl_q_in_the_filter", Qt::Key_Q, false},
                                         CloseCase{"ctrl_q_in_the_list", Qt::Key_Q, true}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                           return std::string(info.param.label);
                         });

// Ctrl+Q in the help quits as it does in the launcher: both windows close.
TEST(LauncherKeys, CtrlQInTheHelpClosesTheLauncherToo) {
  Launcher launcher(*ScreenOf(kSmall));
  Press(launcher->FilterField(), Qt::Key_F1);
  ASSERT_TRUE(Activated(launcher->Help()));
  Press(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(launcher->Help()->isVisible());
  EXPECT_FALSE(launcher->isVisible());
}

}  // namespace
}  // namespace toolbox::launcher
