// List boxes: lines added one by one and lines given by a rule, in one list;
// the model's announcements to the view; copies that later changes leave
// alone; the one-column view, which places rows by arithmetic, shows whole
// rows only and draws the rows it is scrolled to, under the keys and the
// mouse; and a failed allocation, which empties the lists and
// leaves the program running.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/list_lines.h"
#include "forms/list_model.h"
#include "forms/list_view.h"

namespace {

using namespace toolbox;
namespace row = toolbox::table;

void RuleLine(std::size_t row, std::string& line) { line = "r" + std::to_string(row); }

std::vector<std::string> Read(const detail::ListLines& lines) {
  std::vector<std::string> read;
  std::string line;
  for (std::size_t i = 0; i < lines.Count(); ++i) {
    lines.Read(i, line);
    read.push_back(line);
  }
  return read;
}

TEST(ListLines, HoldLinesAddedOneByOneAndByARuleInTheirOrder) {
  detail::ListLines lines;
  lines.Append("a");
  lines.AppendRule(3, RuleLine);
  lines.Append("b");
  lines.Append("");
  lines.AppendRule(0, RuleLine);
  EXPECT_EQ(Read(lines), (std::vector<std::string>{"a", "r0", "r1", "r2", "b", ""}));
}

// A copy (what the clipboard holds) keeps the lines it was made from, while
// the list is emptied and filled again.
TEST(ListLines, ACopyKeepsItsLinesWhateverTheListDoesNext) {
  detail::ListLines lines;
  lines.Append("a");
  lines.AppendRule(2, RuleLine);
  const detail::ListLines copy = lines;
  lines.Append("added after the copy");
  const detail::ListLines second = lines;
  lines.Clear();
  lines.Append("z");
  EXPECT_EQ(Read(copy), (std::vector<std::string>{"a", "r0", "r1"}));
  EXPECT_EQ(Read(second), (std::vector<std::string>{"a", "r0", "r1", "added after the copy"}));
  EXPECT_EQ(Read(lines), (std::vector<std::string>{"z"}));
}

// A Clear before the new rows are announced to the view still empties the
// list, for the model and for the view.
TEST(ListModel, AClearBeforeTheRowsAreAnnouncedEmptiesTheList) {
  detail::ListModel model(nullptr);
  model.Append("shown");
  QCoreApplication::processEvents();
  ASSERT_EQ(model.rowCount({}), 1);
  model.Append("not yet announced");
  model.Clear();
  EXPECT_EQ(model.Count(), 0u);
  EXPECT_EQ(model.rowCount({}), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(model.rowCount({}), 0);

  // Lines added right after such a Clear are announced as the only ones.
  model.Append("first");
  model.Clear();
  model.Append("second");
  model.AppendRule(2, RuleLine);
  QCoreApplication::processEvents();
  ASSERT_EQ(model.rowCount({}), 3);
  EXPECT_EQ(model.data(model.index(0, 0, {}), Qt::DisplayRole).toString(), "second");
  EXPECT_EQ(model.data(model.index(2, 0, {}), Qt::DisplayRole).toString(), "r1");
  EXPECT_FALSE(model.index(3, 0, {}).isValid());
}

// A form with one list, a button that fills it with a rule and one whose
// handler runs out of memory.
struct Fixture {
  std::vector<std::string> messages;
  bool ended = false;
  std::size_t lines = 1000;
  ToolDefinition tool;
  std::unique_ptr<FormHost> host;

  Fixture() {
    // clang-format off
    tool = ToolDefinition{
        .name = "lists", .title = "lists",
        .form = {
            .width = 6000, .height = 4000, .font = MsSansSerif(12, kBold),
            .objects = {
                row::ListBox("List1").At(120, 120).Size(4000, 2470).TabIndex(0),
                row::CommandButton("Command1", "FILL").At(4300, 120).Size(1500, 500).TabIndex(1)
                    .Click([this](Form& form) {
                      form.Get<ListBox>("List1").AddItems(lines, RuleLine);
                    }),
                row::CommandButton("Command2", "GREEDY").At(4300, 720).Size(1500, 500).TabIndex(2)
                    .Click([](Form& form) {
                      form.Get<ListBox>("List1").AddItem("kept until memory ran out");
                      throw std::bad_alloc();
                    }),
            }}};
    // clang-format on
    host = std::make_unique<FormHost>(
        tool, FormHost::Events{.message = [this](const std::string& text,
                                                 const std::string&) { messages.push_back(text); },
                               .end = [this] { ended = true; }});
  }

  ListBox& List() { return host->TheForm().Get<ListBox>("List1"); }
  QWidget* View() { return List().Widget(); }
  QJsonObject DumpOfList() {
    for (const QJsonValue& control :
         QJsonDocument::fromJson(QByteArray::fromStdString(host->Dump()))["controls"].toArray()) {
      if (control["name"] == "List1") return control.toObject();
    }
    return {};
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    View()->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(View(), &press);
    QApplication::sendEvent(View(), &release);
    QCoreApplication::processEvents();
  }
};

TEST(ListView, JumpsToTheEndAndShowsTheFirstLineAfterAClear) {
  Fixture f;
  const int lines = 100000;
  f.lines = lines;
  f.host->Click("Command1");
  QJsonObject list = f.DumpOfList();
  EXPECT_EQ(list["items"].toArray().size(), lines);
  EXPECT_EQ(list["items"].toArray().last(), "r99999");
  EXPECT_EQ(list["topRow"], 0);
  const int shown = list["rowsShown"].toInt();
  EXPECT_GT(shown, 5);

  // End shows the last line at the bottom; a page up from it shows the
  // line a page above at the top.
  f.Press(Qt::Key_End);
  list = f.DumpOfList();
  EXPECT_EQ(list["topRow"], lines - shown);
  EXPECT_EQ(list["rowsShown"], shown);
  f.Press(Qt::Key_PageUp);
  EXPECT_EQ(f.DumpOfList()["topRow"], lines - 1 - shown);

  // Emptied and filled again, the list shows its new first line.
  f.List().Clear();
  f.lines = 1000;
  f.host->Click("Command1");
  list = f.DumpOfList();
  EXPECT_EQ(list["topRow"], 0);
  EXPECT_EQ(list["rowsShown"], shown);
  EXPECT_EQ(list["items"].toArray().first(), "r0");
}

TEST(ListView, CopiesTheLinesAsTheyWereWhenCopied) {
  Fixture f;
  f.lines = 5;
  f.host->Click("Command1");
  auto* view = static_cast<QAbstractItemView*>(f.View());
  view->selectionModel()->select(
      QItemSelection(view->model()->index(1, 0), view->model()->index(3, 0)),
      QItemSelectionModel::Select);
  f.Press(Qt::Key_C, Qt::ControlModifier);
  f.List().Clear();
  f.List().AddItem("after the copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "r1\nr2\nr3\n");
  EXPECT_EQ(QApplication::clipboard()->mimeData()->data("text/plain"), "r1\nr2\nr3\n");
}

// Every one-column list of every tool shows whole rows, its top where the
// table puts it.
TEST(ListView, EveryListOfEveryToolShowsWholeRows) {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.definition == nullptr) continue;
    FormHost host(*entry.definition, {});
    for (const ObjectDescription& object : entry.definition->form.objects) {
      if (object.type != ObjectType::kListBox) continue;
      auto* view = dynamic_cast<detail::RowListView*>(host.TheForm().Find(object.name)->Widget());
      if (view == nullptr) continue;  // a list of columns wraps whole items by itself
      EXPECT_EQ(view->viewport()->height() % view->RowHeight(), 0)
          << entry.name << " " << object.name;
      EXPECT_GT(view->viewport()->height(), 0) << entry.name << " " << object.name;
      EXPECT_EQ(view->y() * 15, object.top) << entry.name << " " << object.name;
    }
  }
}

// Handles what the last step posted, until nothing is left: a list shows or
// hides its scroll bars once their range has changed.
void Settle() {
  for (int pass = 0; pass < 100; ++pass) {
    QCoreApplication::sendPostedEvents();
    if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) break;
  }
}

// The rows of a list as they are drawn, told apart by their text alone: the
// selection and the focus, which mark a row apart from its text, are taken
// off first.
QImage RowsDrawn(Fixture& f) {
  auto* view = static_cast<QAbstractItemView*>(f.View());
  view->selectionModel()->clear();
  f.host->TheForm().Find("Command1")->Widget()->setFocus();
  Settle();
  return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A list of a new form holding `lines` from its top, and blank lines after
// them so that it scrolls as the other did, drawn by RowsDrawn: the rows a
// user must see, drawn by a list that nothing went before.
QImage LinesDrawnFromTheTop(const std::vector<std::string>& lines) {
  Fixture fresh;
  for (const std::string& line : lines) fresh.List().AddItem(line);
  fresh.List().AddItems(1000, [](std::size_t, std::string& line) { line.clear(); });
  return RowsDrawn(fresh);
}

// How many bands of `rowHeight` pixels from the top hold no ink at all.
int BlankRows(const QImage& image, int rowHeight, int rows) {
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  int blank = 0;
  for (int row = 0; row < rows; ++row) {
    bool ink = false;
    for (int y = row * rowHeight; y < (row + 1) * rowHeight && !ink; ++y)
      for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != background;
    blank += !ink;
  }
  return blank;
}

// Drags the thumb of `bar` with the mouse, from where it stands to `part` of
// the way down its groove.
void DragThumb(QScrollBar* bar, double part) {
  Settle();
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const QStyle* style = bar->style();
  const QRect thumb =
      style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect groove =
      style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  const QPoint from = thumb.center();
  const QPoint to(from.x(), groove.top() + static_cast<int>(groove.height() * part));
  QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &move);
  QApplication::sendEvent(bar, &release);
  QCoreApplication::processEvents();
}

// A list scrolled down draws the rows it is scrolled to, each where a list
// holding just those lines draws it: after End, after a page down in the
// middle, after the thumb is dragged, and from the first line again after
// it is emptied and filled anew.
TEST(ListView, DrawsTheRowsItIsScrolledTo) {
  struct Step {
    const char* name;
    // Scrolls the list of 1000 lines and returns the first row to be shown.
    std::function<int(Fixture&, int shown)> scroll;
    const char* prefix = "r";  // of the lines then shown
  };
  const Step steps[] = {
      {"End",
       [](Fixture& f, int shown) {
         f.Press(Qt::Key_End);
         return 1000 - shown;
       }},
      {"PageDown in the middle",
       [](Fixture& f, int shown) {
         f.Press(Qt::Key_Home);
         const int pages = 500 / shown;
         for (int i = 0; i < pages; ++i) f.Press(Qt::Key_PageDown);
         return pages * shown - shown + 1;  // the current row at the bottom
       }},
      {"the thumb dragged",
       [](Fixture& f, int shown) {
         auto* bar = static_cast<QAbstractItemView*>(f.View())->verticalScrollBar();
         DragThumb(bar, 0.6);
         const int top = f.DumpOfList()["topRow"].toInt();
         EXPECT_EQ(bar->value(), top);
         EXPECT_GT(top, 300);
         EXPECT_LT(top, 1000 - shown);
         return top;
       }},
      {"emptied and filled anew",
       [](Fixture& f, int) {
         f.Press(Qt::Key_End);
         f.List().Clear();
         f.List().AddItems(
             1000, [](std::size_t row, std::string& line) { line = "s" + std::to_string(row); });
         return 0;
       },
       "s"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Fixture f;
    f.host->Click("Command1");
    auto* view = static_cast<detail::RowListView*>(f.View());
    const int shown = f.DumpOfList()["rowsShown"].toInt();
    ASSERT_GT(shown, 5);
    const int top = step.scroll(f, shown);
    ASSERT_EQ(f.DumpOfList()["topRow"], top);
    const QImage drawn = RowsDrawn(f);
    const int rowHeight = static_cast<int>(view->RowHeight() * drawn.devicePixelRatio());
    EXPECT_EQ(BlankRows(drawn, rowHeight, shown), 0) << "rows " << top << " on";

    std::vector<std::string> lines;
    for (int row = top; row < top + shown; ++row)
      lines.push_back(step.prefix + std::to_string(row));
    EXPECT_TRUE(drawn == LinesDrawnFromTheTop(lines))
        << "rows " << top << " to " << top + shown - 1 << " are drawn otherwise";
  }
}

// A click on a row of a scrolled list selects that row alone, and Shift+Down
// then extends the selection from it: what Ctrl+C copies says so.
TEST(ListView, AClickOnARowOfAScrolledListSelectsThatRow) {
  Fixture f;
  f.host->Click("Command1");
  f.Press(Qt::Key_End);
  const int top = f.DumpOfList()["topRow"].toInt();
  ASSERT_GT(top, 0);
  for (const int row : {top, top + 3}) {
    f.host->ClickRow("List1", row);
    f.host->Key("Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "r" + std::to_string(row) + "\n");
    f.host->Key("Shift+Down");
    f.host->Key("Ctrl+C");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "r" + std::to_string(row) + "\nr" + std::to_string(row + 1) + "\n");
  }
  EXPECT_EQ(f.DumpOfList()["topRow"], top);
}

TEST(OutOfMemory, InAHandlerEmptiesTheListsAndTheProgramGoesOn) {
  Fixture f;
  f.host->Click("Command1");
  f.host->Click("Command2");
  EXPECT_EQ(f.messages, std::vector<std::string>{"NOT ENOUGH MEMORY"});
  EXPECT_FALSE(f.ended);
  EXPECT_EQ(f.List().ListCount(), 0u);
  f.host->Click("Command1");
  EXPECT_EQ(f.List().ListCount(), 1000u);
}

// A failure while the list draws its lines, outside any handler, is treated
// the same: once, after the event.
TEST(OutOfMemory, WhileDrawingEmptiesTheListsAndTheProgramGoesOn) {
  Fixture f;
  f.List().AddItems(50, [](std::size_t, std::string&) { throw std::bad_alloc(); });
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    f.View()->repaint();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(f.messages, std::vector<std::string>{"NOT ENOUGH MEMORY"});
  EXPECT_FALSE(f.ended);
  EXPECT_EQ(f.List().ListCount(), 0u);
}

// A failure as a long copy is made, in parts side by side, is answered as one
// while drawing: the paste reads no text, and the program goes on.
TEST(OutOfMemory, InALongCopyEmptiesTheListsAndTheProgramGoesOn) {
  Fixture f;
  f.List().AddItems(100000, [](std::size_t row, std::string& line) {
    if (row >= 60000) throw std::bad_alloc();
    line = std::to_string(row);
  });
  QCoreApplication::processEvents();
  f.host->Key("Ctrl+A");
  f.host->Key("Ctrl+C");
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(f.messages, std::vector<std::string>{"NOT ENOUGH MEMORY"});
  EXPECT_FALSE(f.ended);
  EXPECT_EQ(f.List().ListCount(), 0u);
}

}  // namespace
