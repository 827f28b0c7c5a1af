#include "forms/window_keys.h"

#include <QAction>
#include <QWidget>
#include <string>
#include <utility>

#include "forms/description.h"
#include "forms/help_window.h"
#include "forms/live_form.h"

namespace toolbox::detail {

QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QKeySequence& key) {
  QList<QKeySequence> keys = {key};
  for (const QKeySequence& own : QKeySequence::keyBindings(standard)) {
    if (!keys.contains(own)) keys << own;
  }
  return keys;
}

void OnKeys(QWidget& window, const QList<QKeySequence>& keys, std::function<void()> done) {
  auto* action = new QAction(&window);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, std::move(done));
  window.addAction(action);
}

void InstallWindowKeys(LiveForm& live) {
  QWidget& window = *live.Window();
  const std::string tool = live.Tool().name;
  OnKeys(window, DesktopKeys(QKeySequence::HelpContents, Qt::Key_F1),
         [&window, tool] { ShowHelp(window, tool); });
  OnKeys(window,
         DesktopKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W) +
             DesktopKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
         [] { EndProgram(); });
}

}  // namespace toolbox::detail
