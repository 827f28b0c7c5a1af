// List boxes: lines added one by one and lines given by a rule, in one list;
// the model's announcements to the view; copies that later changes leave
// alone; the one-column view, which places rows by arithmetic and shows
// whole rows only; and a failed allocation, which empties the lists and
// leaves the program running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMimeData>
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

  // clang-format off
  Fixture() {
    tool = ToolDefinition{.name = "lists", .title = "lists",
        .form = {.width = 6000, .height = 4000, .font = MsSansSerif(12, kBold),
                 .objects = {
                     row::ListBox("List1").At(120, 120).Size(4000, 2470).TabIndex(0),
                     row::CommandButton("Command1", "FILL").At(4300, 120).Size(1500, 500).TabIndex(1)
                         .Click([this](Form& form) { form.Get<ListBox>("List1").AddItems(lines, RuleLine); }),
                     row::CommandButton("Command2", "GREEDY").At(4300, 720).Size(1500, 500).TabIndex(2)
                         .Click([](Form& form) {
                           form.Get<ListBox>("List1").AddItem("kept until memory ran out");
                           throw std::bad_alloc();
                         }),
                 }}};
    host = std::make_unique<FormHost>(tool, FormHost::Events{
        .message = [this](const std::string& text, const std::string&) { messages.push_back(text); },
        .end = [this] { ended = true; }});
  }
  // clang-format on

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

}  // namespace
