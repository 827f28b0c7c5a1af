// number-theory-toolbox: one window that lists the programs of the toolbox
// and starts them.
#include <QApplication>
#include <QIcon>

#include "catalogue/catalogue_list.h"
#include "launcher/launcher_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("number-theory-toolbox");
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox.toolbox");
  QApplication::setWindowIcon(QIcon::fromTheme("org.numbertheorytoolbox.toolbox"));
  using namespace toolbox::launcher;
  LauncherWindow window(toolbox::Programs(),
                        ProgramLocator::ForLauncherIn(QCoreApplication::applicationDirPath()),
                        StartDetached);
  window.show();
  return app.exec();
}
