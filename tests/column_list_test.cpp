// The view of a list of columns, which places every line by arithmetic,
// against Qt's own wrapping list view set up as the forms set up a list of
// columns, on the same lines: after every step of a user (keys, clicks, the
// wheel, the sideways bar, more lines, none), both show the same pixels, the
// same lines at the same places, the same current line and selection, and
// the same sideways bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"

namespace {

using namespace toolbox;

struct KeyPress {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers = {};
};

// What a view shows and holds, in a form two views can be compared by.
struct Seen {
  QImage pixels;
  int current;
  std::vector<int> selected;
  std::vector<int> bar;  // the sideways bar: value, maximum, page, shown
  std::vector<QRect> places;
  std::vector<int> under;  // the line under each point of a grid over the view

  bool operator==(const Seen&) const = default;
};

class ColumnList : public testing::Test {
 protected:
  ColumnList() {
    const ToolDefinition* tool = FindTool("sqremain");
    if (tool == nullptr) return;
    host_ = std::make_unique<FormHost>(
        *tool,
        FormHost::Events{.message = [](const std::string&, const std::string&) {}, .end = [] {}});
    list_ = &host_->TheForm().Get<ListBox>("List2");
    view_ = static_cast<QListView*>(list_->Widget());
    // Qt's view, as the forms set up a list of columns, over the same lines.
    reference_ = new QListView(view_->parentWidget());
    reference_->setGeometry(view_->geometry());
    reference_->setFont(view_->font());
    reference_->setPalette(view_->palette());
    reference_->setModel(view_->model());
    reference_->setUniformItemSizes(true);
    reference_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reference_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    reference_->setTextElideMode(Qt::ElideNone);
    reference_->setFlow(QListView::TopToBottom);
    reference_->setWrapping(true);
    reference_->setResizeMode(QListView::Adjust);
    reference_->setGridSize(view_->gridSize());
    reference_->show();
  }

  void SetUp() override {
    if (host_ == nullptr) GTEST_SKIP() << "sqremain is not built";
  }

  // Both views, the same step.
  void Both(const std::function<void(QListView*)>& step) {
    step(view_);
    step(reference_);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  Seen Look(QListView* view) {
    view->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (view == reference_) reference_->doItemsLayout();  // as its next paint would
    Seen seen;
    seen.pixels = view->grab().toImage();
    seen.current = view->currentIndex().row();
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
      seen.selected.push_back(index.row());
    std::sort(seen.selected.begin(), seen.selected.end());
    const QScrollBar* bar = view->horizontalScrollBar();
    seen.bar = {bar->value(), bar->maximum(), bar->maximum() > 0 ? bar->pageStep() : 0,
                bar->isVisible()};
    const int rows = view->model()->rowCount();
    for (int row : {0, 1, 12, 13, 14, 38, 39, 40, 46, 100, 1000, rows - 2, rows - 1})
      if (row >= 0 && row < rows)
        seen.places.push_back(view->visualRect(view->model()->index(row, 0)));
    for (int y = -1; y < view->viewport()->height() + 20; y += 5)
      for (int x = -1; x < view->viewport()->width() + 20; x += 9)
        seen.under.push_back(view->indexAt(QPoint(x, y)).row());
    return seen;
  }

  void ExpectSame(const std::string& after) {
    const Seen ours = Look(view_), qts = Look(reference_);
    EXPECT_EQ(ours.current, qts.current) << after;
    EXPECT_EQ(ours.selected, qts.selected) << after;
    EXPECT_EQ(ours.bar, qts.bar) << after;
    EXPECT_EQ(ours.places, qts.places) << after;
    EXPECT_EQ(ours.under, qts.under) << after;
    EXPECT_TRUE(ours.pixels == qts.pixels) << after << ": the views draw different pixels";
  }

  void Fill(int lines) {
    list_->Clear();
    for (int i = 0; i < lines; ++i) list_->AddItem(std::to_string(i * 7));
    QCoreApplication::processEvents();
  }

  static void Key(QListView* view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &release);
  }

  static void Click(QListView* view, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF point(at), global(view->viewport()->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &release);
  }

  static void Drag(QListView* view, QPoint from, QPoint to) {
    const QPointF start(from), end(to);
    QMouseEvent press(QEvent::MouseButtonPress, start, view->viewport()->mapToGlobal(start),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, end, view->viewport()->mapToGlobal(end), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, end, view->viewport()->mapToGlobal(end),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &move);
    QApplication::sendEvent(view->viewport(), &release);
  }

  static void Wheel(QListView* view, QPoint delta) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
  }

  std::unique_ptr<FormHost> host_;
  ListBox* list_ = nullptr;
  QListView* view_ = nullptr;
  QListView* reference_ = nullptr;
};

// From an empty list to one that needs the sideways bar: one line, a column
// all but full, full, one line into the next, three columns, a fourth.
TEST_F(ColumnList, PlacesTheLinesAsQtsViewDoes) {
  ExpectSame("no lines");
  for (int lines : {1, 12, 13, 14, 26, 39, 40, 47, 52, 53, 200}) {
    Fill(lines);
    ExpectSame(std::to_string(lines) + " lines");
  }
}

// Lists of every height from two lines' worth to a hand's breadth more than
// sqremain's: as many lines to a column, and the bar, as Qt's view has.
TEST_F(ColumnList, FillsColumnsOfEveryHeightAsQtsViewDoes) {
  Fill(100);
  const QRect place = view_->geometry();
  for (int height = 40; height <= 320; ++height) {
    Both([&](QListView* view) { view->resize(place.width(), height); });
    reference_->doItemsLayout();
    const Seen ours = Look(view_), qts = Look(reference_);
    EXPECT_EQ(ours.places, qts.places) << height << " pixels high";
    EXPECT_EQ(ours.bar, qts.bar) << height << " pixels high";
  }
}

// From every line of lists whose last column is shorter, every key that
// moves goes where it goes in Qt's view.
TEST_F(ColumnList, EveryKeyFromEveryLineGoesWhereQtsViewGoes) {
  const std::vector<KeyPress> keys = {{"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                      {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
                                      {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
                                      {"Home", Qt::Key_Home},     {"End", Qt::Key_End}};
  for (int lines : {47, 53}) {
    Fill(lines);
    for (int row = 0; row < lines; ++row) {
      for (const KeyPress& press : keys) {
        Both([&](QListView* view) {
          view->setCurrentIndex(view->model()->index(row, 0));
          Key(view, press.key);
        });
        EXPECT_EQ(view_->currentIndex().row(), reference_->currentIndex().row())
            << press.name << " from line " << row << " of " << lines;
      }
    }
  }
}

// Every key that moves in a list, from every kind of place: a full column, a
// column beside a shorter last one, the first and the last line; what the
// list shows after each.
TEST_F(ColumnList, MovesWithTheKeysAsQtsViewDoes) {
  const std::vector<KeyPress> presses = {{"Down", Qt::Key_Down},
                                         {"Right", Qt::Key_Right},
                                         {"Right", Qt::Key_Right},
                                         {"Right", Qt::Key_Right},
                                         {"Right", Qt::Key_Right},
                                         {"Left", Qt::Key_Left},
                                         {"Up", Qt::Key_Up},
                                         {"PageDown", Qt::Key_PageDown},
                                         {"PageDown", Qt::Key_PageDown},
                                         {"PageUp", Qt::Key_PageUp},
                                         {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
                                         {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
                                         {"End", Qt::Key_End},
                                         {"Up", Qt::Key_Up},
                                         {"Left", Qt::Key_Left},
                                         {"PageUp", Qt::Key_PageUp},
                                         {"Right", Qt::Key_Right},
                                         {"Home", Qt::Key_Home},
                                         {"Left", Qt::Key_Left},
                                         {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
                                         {"Down", Qt::Key_Down}};
  for (int lines : {47, 53, 4986}) {
    Fill(lines);
    for (const KeyPress& press : presses) {
      Both([&](QListView* view) { Key(view, press.key, press.modifiers); });
      ExpectSame(std::to_string(lines) + " lines, " + press.name);
    }
  }
}

// The sideways bar and the wheel move a column at a time; a click picks the
// line under it, Shift and Ctrl add to the selection, a drag selects what it
// covers; more lines keep the place, none empty the list.
TEST_F(ColumnList, ScrollsAndSelectsWithTheMouseAsQtsViewDoes) {
  host_->Type("Text1", "9973");
  host_->Click("Command2");
  ExpectSame("RUN");
  for (int value : {1, 5, 100, 1000}) {
    Both([&](QListView* view) { view->horizontalScrollBar()->setValue(value); });
    ExpectSame("the bar at " + std::to_string(value));
  }
  Both([](QListView* view) { Wheel(view, {0, -120}); });
  ExpectSame("the wheel at the end");
  Both([](QListView* view) { view->horizontalScrollBar()->setValue(10); });
  for (QPoint delta : {QPoint(0, -120), QPoint(0, 120), QPoint(-120, 0)}) {
    Both([&](QListView* view) { Wheel(view, delta); });
    ExpectSame("the wheel by " + std::to_string(delta.x()) + ", " + std::to_string(delta.y()));
  }
  for (QPoint at : {QPoint(5, 5), QPoint(100, 30), QPoint(200, 300), QPoint(230, 10),
                    QPoint(5, 350), QPoint(170, 90), QPoint(81, 221), QPoint(82, 222)}) {
    Both([&](QListView* view) { Click(view, at); });
    ExpectSame("a click at " + std::to_string(at.x()) + ", " + std::to_string(at.y()));
  }
  Both([](QListView* view) { Click(view, {150, 200}, Qt::ShiftModifier); });
  ExpectSame("a Shift+click");
  Both([](QListView* view) { Click(view, {20, 150}, Qt::ShiftModifier); });
  ExpectSame("a Shift+click two columns back");
  Both([](QListView* view) { Click(view, {50, 20}, Qt::ControlModifier); });
  ExpectSame("a Ctrl+click");
  Both([](QListView* view) { Drag(view, {20, 40}, {200, 120}); });
  ExpectSame("a drag");
  Both([](QListView* view) { Key(view, Qt::Key_End); });
  host_->Click("Command2");
  ExpectSame("RUN again at the end");
  host_->Click("Command3");
  ExpectSame("CLEAR");
}

}  // namespace
