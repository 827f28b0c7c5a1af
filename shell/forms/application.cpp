#include "forms/application.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <new>

#include "forms/form.h"
#include "forms/guarded_application.h"
#include "forms/live_form.h"

namespace toolbox {
namespace detail {

ProgramHooks& Hooks() {
  static ProgramHooks hooks;
  return hooks;
}

void RunHandler(const Handler& handler, Form& form) {
  if (!handler) return;
  try {
    handler(form);
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(false);
  } catch (const std::exception& error) {
    ShowMessage(error.what());
    EndProgram();
  }
}

void PrepareApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace detail

void EndProgram() {
  auto& hooks = detail::Hooks();
  if (hooks.end) {
    hooks.end();
    return;
  }
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

void YieldToEvents() { QCoreApplication::processEvents(); }

void ShowHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void RestorePointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

namespace detail {

std::unique_ptr<LiveForm> OpenForm(const ToolDefinition& tool) {
  Hooks().title = tool.title;
  auto live = std::make_unique<LiveForm>(tool);
  live->Show();
  return live;
}

std::unique_ptr<LiveForm> StartProgram(const ToolDefinition& tool) {
  QApplication::setApplicationName(QString::fromStdString(tool.name));
  // The desktop matches the window to the program's menu entry (its name
  // and icon in the task bar) by the entry's id.
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox." +
                                      QString::fromStdString(tool.name));
  // Every window of the program carries its entry's icon, which the build
  // puts into the program as a resource named after it.
  const QString icon = ":/window-icons/" + QString::fromStdString(tool.name) + ".svg";
  QApplication::setWindowIcon(QFile::exists(icon) ? QIcon(icon) : QIcon());
  PrepareApplication();
  return OpenForm(tool);
}

}  // namespace detail

int RunProgram(int argc, char** argv, const ToolDefinition& tool) {
  detail::GuardedApplication app(argc, argv);
  const auto live = detail::StartProgram(tool);
  return QApplication::exec();
}

}  // namespace toolbox
