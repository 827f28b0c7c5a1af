#include <QApplication>
#include <QMessageBox>

#include "forms/application.h"
#include "forms/form.h"

namespace toolbox {

void ShowMessage(std::string_view text) {
  auto& hooks = detail::Hooks();
  if (hooks.message) {
    hooks.message(std::string(text), hooks.title);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(hooks.title),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace toolbox
