// Lists draw their rows themselves, from text laid out once and kept, with
// the pixels of the style's own item delegate: each list below is drawn both
// ways on the same view, in each state a user puts it in (rows chosen, the
// current row, the focus, a greyed list, scrolled down and sideways, a line
// of thousands of digits), and the two drawings are the same pixel for
// pixel; each row is as wide as the delegate measures it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/form.h"
#include "forms/list_row_painter.h"

namespace {

using namespace toolbox;
namespace row = toolbox::table;

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Lines of every kind a list meets: digits and blanks in columns, words,
// letters that other faces join, accents and signs of other fonts, text
// from right to left, a tab, an empty line, lines wider than any list (of
// digits alone, as a long answer is, and with other characters in them).
const std::vector<std::string> kLines = {
    "1",
    "  12  ",
    "x = 50000     2499950041     DIVISIBLE BY 1093",
    "NOT ENOUGH MEMORY",
    "fi fl ffi (a + b) * c = [d] {e} | f ~ g",
    "é ü ñ x² + y² = z² ½",
    "αβγ שלום 123",
    "a\tb",
    "",
    "123456789012345678901234567890",
    Repeated("9", 3000),
    "    " + Repeated("1", 1000) + "^2   =    " + Repeated("9", 1000) + "^2   + " +
        Repeated("8", 999) + "^2",
    Repeated("WIDE ", 80),
    Repeated("7", 2000) + "²",
    "last",
};

// The view's pixels, rows, frame and bars.
QImage Pixels(QAbstractItemView* view) {
  QCoreApplication::processEvents();
  return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string Difference(const QImage& ours, const QImage& styles) {
  if (ours.size() != styles.size()) return "the drawings differ in size";
  int count = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < ours.height(); ++y) {
    for (int x = 0; x < ours.width(); ++x) {
      if (ours.pixel(x, y) == styles.pixel(x, y)) continue;
      if (count++ == 0) firstX = x, firstY = y;
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
         std::to_string(firstY) + ")";
}

// The view as it draws itself, then drawn by the style's item delegate.
void ExpectDrawnAsTheStyleDraws(QAbstractItemView* view, const std::string& what) {
  // A first paint widens the sideways range to the widest line drawn.
  Pixels(view);
  const QImage ours = Pixels(view);
  QAbstractItemDelegate* own = view->itemDelegate();
  QStyledItemDelegate styles(view);
  view->setItemDelegate(&styles);
  const QImage theirs = Pixels(view);
  view->setItemDelegate(own);
  EXPECT_EQ(Difference(ours, theirs), "") << what;
}

// A step that puts a list into a state to draw.
struct State {
  const char* name;
  std::function<void(QAbstractItemView*)> put;
};

QModelIndex Row(QAbstractItemView* view, int row) { return view->model()->index(row, 0); }

void Choose(QAbstractItemView* view, std::initializer_list<int> rows) {
  view->selectionModel()->clearSelection();
  for (const int row : rows)
    view->selectionModel()->select(Row(view, row), QItemSelectionModel::Select);
}

void Current(QAbstractItemView* view, int row) {
  view->selectionModel()->setCurrentIndex(Row(view, row), QItemSelectionModel::NoUpdate);
}

void Sideways(QAbstractItemView* view, double fraction) {
  QScrollBar* bar = view->horizontalScrollBar();
  bar->setValue(static_cast<int>(bar->maximum() * fraction));
}

// Each state follows the one before it: a user chooses, moves and scrolls.
const std::vector<State> kStates = {
    {"as filled", [](QAbstractItemView*) {}},
    {"with rows chosen",
     [](QAbstractItemView* view) {
       Choose(view, {1, 3, 4, 10, 11});
     }},
    {"with a current row", [](QAbstractItemView* view) { Current(view, 2); }},
    {"with the focus on a chosen row",
     [](QAbstractItemView* view) {
       view->setFocus(Qt::OtherFocusReason);
       Current(view, 3);
     }},
    {"with the focus on an unchosen row", [](QAbstractItemView* view) { Current(view, 5); }},
    {"scrolled down",
     [](QAbstractItemView* view) {
       view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
       Current(view, 11);
     }},
    {"with every row chosen", [](QAbstractItemView* view) { view->selectAll(); }},
    {"scrolled a little sideways",
     [](QAbstractItemView* view) { view->horizontalScrollBar()->setValue(1); }},
    {"scrolled to the middle of the long lines",
     [](QAbstractItemView* view) { Sideways(view, 0.5); }},
    {"scrolled to an odd place", [](QAbstractItemView* view) { Sideways(view, 0.3137); }},
    {"scrolled to the end", [](QAbstractItemView* view) { Sideways(view, 1); }},
    {"scrolled to the top left, nothing chosen",
     [](QAbstractItemView* view) {
       view->selectionModel()->clearSelection();
       view->horizontalScrollBar()->setValue(0);
       view->verticalScrollBar()->setValue(0);
       view->clearFocus();
     }},
};

// The options a list view gives its delegate for a row.
QStyleOptionViewItem OptionOf(QAbstractItemView* view) {
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.font = view->font();
  option.widget = view;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = Qt::ElideNone;
  option.showDecorationSelected =
      view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected);
  return option;
}

class ListDrawing : public testing::Test {
 protected:
  ListDrawing() {
    // clang-format off
    tool_ = ToolDefinition{
        .name = "drawing", .title = "drawing",
        .form = {
            .width = 9000, .height = 6000, .font = MsSansSerif(12, kBold),
            .objects = {
                row::ListBox("Rows").At(120, 120).Size(4000, 2000).TabIndex(0),
                row::ListBox("Columns").At(4300, 120).Size(4000, 2000).Columns(3).TabIndex(1),
                row::ListBox("Coloured").At(120, 2300).Size(4000, 1500).BackColor(0x00000000)
                    .ForeColor(0x00FFFFFF).TabIndex(2),
                row::ListBox("Greyed").At(4300, 2300).Size(4000, 1500).Disabled().TabIndex(3),
                row::ListBox("GreyedColumns").At(120, 4000).Size(4000, 1500).Columns(2)
                    .Disabled().TabIndex(4),
                row::ListBox("OneColumn").At(4300, 4000).Size(4000, 1500).Columns(1).TabIndex(5),
            }}};
    // clang-format on
    host_ = std::make_unique<FormHost>(
        tool_,
        FormHost::Events{.message = [](const std::string&, const std::string&) {}, .end = [] {}});
    for (const char* name : kLists) {
      for (const std::string& line : kLines) host_->TheForm().Get<ListBox>(name).AddItem(line);
    }
    QCoreApplication::processEvents();
  }

  QAbstractItemView* View(const char* name) {
    return static_cast<QAbstractItemView*>(host_->TheForm().Get<ListBox>(name).Widget());
  }

  static constexpr const char* kLists[] = {"Rows",   "Columns",       "Coloured",
                                           "Greyed", "GreyedColumns", "OneColumn"};
  ToolDefinition tool_;
  std::unique_ptr<FormHost> host_;
};

TEST_F(ListDrawing, EveryListInEveryStateAsTheStyleDrawsIt) {
  for (const char* name : kLists) {
    QAbstractItemView* view = View(name);
    for (const State& state : kStates) {
      state.put(view);
      ExpectDrawnAsTheStyleDraws(view, std::string(name) + " " + state.name);
    }
  }
}

// The window active: the rows, the selection and the focus take the
// active colours.
TEST_F(ListDrawing, InTheActiveWindowAsTheStyleDrawsIt) {
  QWidget* window = View("Rows")->window();
  window->show();
  window->activateWindow();
  QCoreApplication::processEvents();
  if (!window->isActiveWindow()) GTEST_SKIP() << "the platform makes no window active";
  for (const char* name : {"Rows", "Columns", "Coloured"}) {
    QAbstractItemView* view = View(name);
    for (const State& state : kStates) {
      state.put(view);
      ExpectDrawnAsTheStyleDraws(view, std::string(name) + " active, " + state.name);
    }
  }
}

// Each row is as wide as the delegate's size hint says, and so is the
// sideways range of the one-column list.
TEST_F(ListDrawing, MeasuresEachRowAsTheDelegateDoes) {
  QListView* view = static_cast<QListView*>(View("Rows"));
  detail::ListRowPainter painter(*view);
  const QStyleOptionViewItem option = OptionOf(view);
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex index = Row(view, row);
    EXPECT_EQ(painter.Width(option, index), view->itemDelegate()->sizeHint(option, index).width())
        << "the row " << row;
  }

  Pixels(view);
  const int ours = view->horizontalScrollBar()->maximum();
  QStyledItemDelegate styles(view);
  view->setItemDelegate(&styles);
  view->doItemsLayout();
  Pixels(view);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), ours);
}

// Each row drawn alone, in places and states no list of the forms puts it
// in too: cut short, taller and lower than its text, started left of the
// painted area, greyed, with the selection behind its text only.
TEST_F(ListDrawing, DrawsEachRowInEachPlaceAsTheDelegateDoes) {
  QAbstractItemView* view = View("Rows");
  detail::ListRowPainter painter(*view);
  const QStyleOptionViewItem base = OptionOf(view);
  const QRect area(0, 0, 700, 40);
  const auto draw = [&](const QStyleOptionViewItem& option, const QModelIndex& index, bool ours) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter into(&image);
    if (ours)
      painter.Paint(into, option, index, area);
    else
      view->itemDelegate()->paint(&into, option, index);
    into.end();
    return image;
  };
  const QStyle::State focused = QStyle::State_HasFocus, chosen = QStyle::State_Selected;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex index = Row(view, row);
    for (const QRect place : {QRect(0, 0, 700, 18), QRect(5, 2, 40, 18), QRect(-37, 0, 2000, 18),
                              QRect(0, 3, 700, 12), QRect(2, 1, 600, 30)}) {
      for (const QStyle::State state : {QStyle::State(), chosen, focused, chosen | focused}) {
        for (const bool enabled : {true, false}) {
          for (const bool behindTextOnly : {false, true}) {
            QStyleOptionViewItem option = base;
            option.rect = place;
            option.state |= state;
            if (!enabled) option.state &= ~QStyle::State_Enabled;
            if (behindTextOnly) option.showDecorationSelected = false;
            EXPECT_EQ(Difference(draw(option, index, true), draw(option, index, false)), "")
                << "the row " << row << " at " << place.x() << ", " << place.y() << " "
                << place.width() << "x" << place.height() << ", state " << int(option.state)
                << (behindTextOnly ? ", chosen behind its text only" : "");
          }
        }
      }
    }
  }
}

// The rows drawn are those the list holds now: emptied and filled again, or
// given other lines in the same rows, a list draws the new lines.
TEST_F(ListDrawing, DrawsTheLinesTheListHoldsNow) {
  ListBox& list = host_->TheForm().Get<ListBox>("Rows");
  QAbstractItemView* view = View("Rows");
  Pixels(view);
  ASSERT_GT(view->horizontalScrollBar()->maximum(), 0);
  list.Clear();
  for (const char* line : {"other", "lines", "than", "before"}) list.AddItem(line);
  QCoreApplication::processEvents();
  ExpectDrawnAsTheStyleDraws(view, "refilled");
  // The sideways range is the new lines', none of which is wider than the
  // list.
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  list.AddItem(kLines[10]);
  QCoreApplication::processEvents();
  ExpectDrawnAsTheStyleDraws(view, "a long line added");
}

// A real form's longest line, hypoten's triple of 1000-digit numbers, in its
// list scrolled along it.
TEST(ListDrawingOfAForm, HypotensTripleOfThousandDigitNumbers) {
  const ToolDefinition* tool = FindTool("hypoten");
  if (tool == nullptr) GTEST_SKIP() << "hypoten is not built";
  FormHost host(*tool, FormHost::Events{.message = [](const std::string&, const std::string&) {},
                                        .end = [] {}});
  host.Type("Text1", Repeated("9", 1000));
  host.Type("Text2", Repeated("9", 999) + "8");
  host.Click("Command1");
  QCoreApplication::processEvents();
  auto* view = static_cast<QAbstractItemView*>(host.TheForm().Get<ListBox>("List1").Widget());
  ASSERT_EQ(view->model()->rowCount(), 1);
  for (const double fraction : {0.0, 0.001, 0.25, 0.5, 0.777, 1.0}) {
    Sideways(view, fraction);
    ExpectDrawnAsTheStyleDraws(view, "scrolled to " + std::to_string(fraction));
  }
}

}  // namespace
