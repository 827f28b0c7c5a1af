#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "forms/builders/builders.h"

namespace toolbox::detail {

// A menu is a command on the window's menu bar, which the first menu of the
// form puts above its inner area.
void BuildMenu(const ObjectDescription& object, BuildSite& site) {
  auto* layout = static_cast<QVBoxLayout*>(site.window.layout());
  auto* bar = static_cast<QMenuBar*>(layout->menuBar());
  if (bar == nullptr) {
    bar = new QMenuBar(&site.window);
    layout->setMenuBar(bar);
  }
  QAction* action = bar->addAction(QString::fromStdString(object.caption));
  action->setObjectName(QString::fromStdString(object.name));
  action->setEnabled(object.enabled);
  QObject::connect(action, &QAction::triggered, action, site.Bind(object.click));
  site.form.Add(std::make_unique<toolbox::MenuItem>(object.name, action));
}

}  // namespace toolbox::detail
