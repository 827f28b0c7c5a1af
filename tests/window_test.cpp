// The windows of a real program, not the driver's stand-ins: its message
// boxes and the columns of its lists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "driver/host.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/live_form.h"
#include "suite/suite.h"

namespace {

using namespace toolbox;

// What a modal box showed, read while it is open.
struct SeenBox {
  bool seen = false;
  std::string title, text;
  int buttons = 0;
  bool okButton = false;
  QMessageBox::Icon icon = QMessageBox::Information;
};

// Types `input` into the program's Text1 and clicks its Command1; the box the
// click opens is read and closed with its OK button (or closed at all costs,
// so that a wrong box cannot hang the test).
SeenBox ClickForMessage(const char* tool, const char* input) {
  const ToolDefinition* definition = FindTool(tool);
  if (definition == nullptr) throw std::logic_error("tool not built");
  const auto live = detail::StartProgram(*definition);
  live->TheForm().Get<TextBox>("Text1").SetText(input);

  SeenBox box;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&box, &poll] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (shown == nullptr) return;
    poll.stop();
    box.seen = true;
    box.title = shown->windowTitle().toStdString();
    box.text = shown->text().toStdString();
    box.buttons = static_cast<int>(shown->buttons().size());
    box.okButton = shown->button(QMessageBox::Ok) != nullptr;
    box.icon = shown->icon();
    if (box.okButton) {
      shown->button(QMessageBox::Ok)->click();
    } else {
      shown->done(0);
    }
  });
  poll.start();
  static_cast<QPushButton*>(live->TheForm().Find("Command1")->Widget())->click();
  poll.stop();
  return box;
}

TEST(ProgramWindow, MessageBoxHasTheApplicationTitleOneOkAndNoIcon) {
  const SeenBox box = ClickForMessage("test", "1");
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.title, "test");
  EXPECT_EQ(box.text, "N MUST BE AN INTEGER > = 2");
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.okButton);
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
}

TEST(ProgramWindow, GenericTitleWhereTheToolHasOne) {
  const SeenBox box = ClickForMessage("decompose", "0");
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.title, std::string(kToolboxName));
  EXPECT_EQ(box.text, "N MUST BE INTEGER > 0");
}

// A list of n columns shows n columns side by side across its width, filled
// top to bottom.
TEST(ProgramWindow, MultiColumnListShowsItsColumnsAcrossItsWidth) {
  for (int columns : {2, 3, 5}) {
    const ToolDefinition tool{
        .name = "columns",
        .title = "columns",
        .form = {
            .width = 6000,
            .height = 3000,
            .objects = {table::ListBox("List1").At(120, 120).Size(4500, 1500).Columns(columns)}}};
    FormHost host(tool, {});
    auto& list = host.TheForm().Get<ListBox>("List1");
    for (int i = 0; i < 200; ++i) list.AddItem("item " + std::to_string(i));
    QCoreApplication::processEvents();
    auto* view = static_cast<QListView*>(list.Widget());
    view->doItemsLayout();
    const int viewport = view->viewport()->width();
    std::set<int> lefts;
    int rows = 0;
    for (int i = 0; i < 200; ++i) {
      const QRect place = view->visualRect(view->model()->index(i, 0));
      if (place.left() == view->visualRect(view->model()->index(0, 0)).left()) ++rows;
      if (place.left() >= 0 && place.right() < viewport) lefts.insert(place.left());
      EXPECT_GT(place.width(), 0);
    }
    EXPECT_EQ(static_cast<int>(lefts.size()), columns) << columns << " columns";
    // The columns share the width: each is within a pixel per column of
    // width / n, and together they leave no column's worth unused.
    const int step = *std::next(lefts.begin()) - *lefts.begin();
    EXPECT_LE(step * columns, viewport) << columns << " columns";
    EXPECT_GT(step * columns, viewport - columns) << columns << " columns";
    EXPECT_GT(rows, 1);
  }
}

}  // namespace
