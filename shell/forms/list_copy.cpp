#include "forms/list_copy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <string>
#include <vector>

#include "forms/list_model.h"

namespace toolbox::detail {
namespace {

void CopyLines(const QListView* view, const ListModel* model) {
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
    rows.push_back(static_cast<std::size_t>(index.row()));
  std::sort(rows.begin(), rows.end());
  if (rows.empty()) {
    rows.resize(model->Count());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
  }
  std::string text;
  for (const std::size_t row : rows) {
    text.append(model->Line(row));
    text.push_back('\n');
  }
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

QAction* Command(QListView* view, const char* text, QKeySequence::StandardKey key) {
  auto* action = new QAction(QString::fromLatin1(text), view);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WidgetShortcut);
  view->addAction(action);
  return action;
}

}  // namespace

void AddCopyCommands(QListView* view, const ListModel* model) {
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  QObject::connect(Command(view, "&Copy", QKeySequence::Copy), &QAction::triggered, view,
                   [view, model] { CopyLines(view, model); });
  QObject::connect(Command(view, "Select &All", QKeySequence::SelectAll), &QAction::triggered, view,
                   [view] { view->selectAll(); });
}

}  // namespace toolbox::detail
