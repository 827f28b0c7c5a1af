#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include "forms/application.h"
#include "forms/form.h"

namespace toolbox {
namespace {

// Room beside a title in the title bar: the window's icon, its close button
// and the frame's edges.
constexpr int kTitleBarRoom = 120;

// A box with no icon keeps no room for one: the text starts at the margin.
void DropIconColumn(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  for (int i = grid->count() - 1; i >= 0; --i) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(i, &row, &column, &rows, &columns);
    QLayoutItem* item = grid->itemAt(i);
    const bool icon = item->widget() != nullptr && qobject_cast<QLabel*>(item->widget()) &&
                      item->widget()->objectName() == QLatin1String("qt_msgboxex_icon_label");
    if (column == 0 && columns == 1 && (item->spacerItem() != nullptr || icon))
      delete grid->takeAt(i);
  }
  // Nothing stands beside the text now: no gap before it either.
  grid->setHorizontalSpacing(0);
}

}  // namespace

void ShowMessage(std::string_view text) {
  auto& hooks = detail::Hooks();
  if (hooks.message) {
    hooks.message(std::string(text), hooks.title);
    return;
  }
  const QString title = QString::fromStdString(hooks.title);
  QMessageBox box(QMessageBox::NoIcon, title,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, QApplication::activeWindow());
  DropIconColumn(box);
  // The OK button carries its word only, whatever the icon theme offers.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  // The box is wide enough for its whole title, however short its text: a
  // strut as wide as the title stands in a row of its own under the text.
  // The text keeps the width it needs, so a text longer than the title
  // shows whole too.
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRoom;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (grid != nullptr && label != nullptr && grid->indexOf(label) >= 0) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(titleWidth - margins.left() - margins.right(), 0,
                                  QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), column, 1, columns);
  }
  box.exec();
}

}  // namespace toolbox
