#include "forms/application.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <new>

#include "desktop/held_icon.h"
#include "forms/form.h"
#include "forms/guarded_application.h"
#include "forms/live_form.h"
#include "forms/window_keys.h"

namespace toolbox {
namespace detail {

ProgramHooks& Hooks() {
  static ProgramHooks hooks;
  return hooks;
}

void RunHandler(const Handler& handler, Form& form) {
  if (!handler) return;
  try {
    // bad_alloc derives from std::exception, so its clause must come first or running out of
    // memory would end the program.
    handler(form);
  } catch (const std::bad_alloc&) {
    RecoverFromOutOfMemory(false);
  } catch (const std::exception& error) {
    ShowMessage(error.what());
    EndProgram();
  }
}

namespace {

// The icon the build puts into a program, :/window-icons/NAME/SIZE.rgba
// (packaging/icons.cmake): its menu entry's, drawn at the sizes title bars,
// task bars and window switchers show, as bare pixels. None where the
// program holds none.
QIcon HeldWindowIcon(const std::string& name) {
  return HeldIcon(":/window-icons/" + QString::fromStdString(name));
}

}  // namespace

void PrepareApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

}  // namespace detail

// Returns to its caller either way: exit() only tells the event loop to stop.
void EndProgram() {
  auto& hooks = detail::Hooks();
  if (hooks.end) {
    hooks.end();
    return;
  }
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

// Other handlers may run inside this call.
void YieldToEvents() { QCoreApplication::processEvents(); }

void ShowHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

// Override cursors stack, so every ShowHourglass() is undone here.
void RestorePointer() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

namespace detail {

std::unique_ptr<LiveForm> OpenForm(const ToolDefinition& tool) {
  Hooks().title = tool.title;
  auto live = std::make_unique<LiveForm>(tool);
  InstallWindowKeys(*live);
  live->Show();
  return live;
}

std::unique_ptr<LiveForm> StartProgram(const ToolDefinition& tool) {
  QApplication::setApplicationName(QString::fromStdString(tool.name));
  // The desktop matches the window to the program's menu entry (its name
  // and icon in the task bar) by the entry's id.
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox." +
                                      QString::fromStdString(tool.name));
  // Every window of the program carries its entry's icon.
  QApplication::setWindowIcon(HeldWindowIcon(tool.name));
  PrepareApplication();
  return OpenForm(tool);
}

}  // namespace detail

int RunProgram(int argc, char** argv, const ToolDefinition& tool) {
  detail::GuardedApplication app(argc, argv);
  // Declared after app, so the form is destroyed before the application.
  const auto live = detail::StartProgram(tool);
  return QApplication::exec();
}

}  // namespace toolbox
