/*
 * Merges one action's shortcuts into a list and ties such a list to a single QAction on a window.
 */
#include "desktop/desktop_keys.h"

#include <QAction>
#include <QWidget>
#include <utility>

namespace toolbox {

QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QKeySequence& key) {
  QList<QKeySequence> keys = {key};
  for (const QKeySequence& own : QKeySequence::keyBindings(standard)) {
    // A platform key equal to KEY is skipped, so KEY stays first and appears once.
    if (!keys.contains(own)) keys << own;
  }
  return keys;
}

void OnKeys(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> done) {
  auto* action = new QAction(&window);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, std::move(done));
  // Being the window's child is not enough: shortcuts work through a widget the action was added
  // to.
  window.addAction(action);
}

}  // namespace toolbox
