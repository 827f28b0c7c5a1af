// number-theory-toolbox: one window that lists the programs of the toolbox
// and starts them.
#include <QApplication>
#include <iostream>
#include <optional>

#include "catalogue/catalogue_list.h"
#include "launcher/command_line.h"
#include "launcher/launcher_window.h"

int main(int argc, char** argv) {
  using namespace toolbox::launcher;
  // Read before Qt starts: --help needs no display, and Qt sees no arguments.
  if (const std::optional<int> status = HandleCommandLine(argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("number-theory-toolbox");
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox.toolbox");
  LauncherWindow window(toolbox::Programs(),
                        ProgramLocator::ForLauncherIn(QCoreApplication::applicationDirPath()),
                        StartDetached);
  window.show();
  return app.exec();
}
