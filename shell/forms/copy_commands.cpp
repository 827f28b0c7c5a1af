/*
 * Builds the Copy and Select All actions as children of their widget, which deletes them with
 * itself.
 */
#include "forms/copy_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace toolbox::detail {
namespace {

QAction* Command(QWidget* holder, const char* text, QKeySequence::StandardKey key) {
  auto* action = new QAction(QString::fromLatin1(text), holder);
  action->setShortcut(key);
  // Two holders in one window can then share a key without making it ambiguous.
  action->setShortcutContext(Qt::WidgetShortcut);
  holder->addAction(action);
  return action;
}

}  // namespace

CopyCommands AddCopyCommandsTo(QWidget* holder) {
  QAction* copy = Command(holder, "&Copy", QKeySequence::Copy);
  return {copy, Command(holder, "Select &All", QKeySequence::SelectAll)};
}

}  // namespace toolbox::detail
