// number-theory-toolbox: one window that lists the programs of the toolbox
// and starts them.
#include <QApplication>
#include <QDBusConnection>
#include <iostream>
#include <optional>
#include <thread>

#include "catalogue/catalogue_list.h"
#include "launcher/command_line.h"
#include "launcher/launcher_window.h"
#include "startup/start_ahead.h"

int main(int argc, char** argv) {
  using namespace toolbox::launcher;
  // Read before Qt starts: --help needs no display, and Qt sees no arguments.
  if (const std::optional<int> status = HandleCommandLine(argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  toolbox::StartAhead ahead;
  QApplication app(argc, argv);
  ahead.Ready();
  toolbox::StartPaintingThreads();  // for the list header's first paint
  QApplication::setApplicationName("number-theory-toolbox");
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox.toolbox");
  // On X11 and Wayland, Qt's accessibility bridge connects to the session
  // bus when the first widget is made, and waits for it: without a bus that
  // means starting dbus-launch, milliseconds before the window could show.
  // Connected on a thread meanwhile, the bridge finds the connection made.
  std::thread bus;
  if (toolbox::WindowsAreFramedFirst()) {
    bus = std::thread([here = toolbox::CurrentProcessor()] {
      toolbox::KeepOffProcessor(here);
      QDBusConnection::sessionBus();
    });
  }
  LauncherWindow window(toolbox::Programs(),
                        ProgramLocator::ForLauncherIn(QCoreApplication::applicationDirPath()),
                        StartDetached);
  window.show();
  const int status = app.exec();
  if (bus.joinable()) bus.join();
  return status;
}
