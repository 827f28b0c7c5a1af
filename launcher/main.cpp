// number-theory-toolbox: one window that lists the programs of the toolbox
// and starts them.
#include <QApplication>
#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "catalogue/catalogue_list.h"
#include "launcher/command_line.h"
#include "launcher/launcher_window.h"
#include "launcher/program_locator.h"
#include "launcher/translation.h"
#include "startup/session_bus.h"
#include "startup/start_ahead.h"

namespace {

// --list: the programs and where they are, found with Qt's core alone, which
// connects to no display.
int ListPrograms(int argc, char** argv) {
  using namespace toolbox::launcher;
  QCoreApplication core(argc, argv);
  const std::unique_ptr<QTranslator> translator = LauncherTranslator();
  if (translator) QCoreApplication::installTranslator(translator.get());
  const ProgramLocator locator =
      ProgramLocator::ForLauncherIn(QCoreApplication::applicationDirPath());
  PrintProgramList(
      toolbox::Programs(),
      [&](const char* name) { return locator.Find(QString::fromUtf8(name)).toStdString(); },
      std::cout, [](const char* text) { return CatalogueText(text).toStdString(); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace toolbox::launcher;
  // Read before Qt starts: --help, --version and --list need no display.
  // Qt's own options stay in argv for QApplication to take.
  const Command command = ReadCommandLine(argc, argv, std::cout, std::cerr, CommandLineText);
  if (command.action == Command::Action::kEnd) return command.status;
  if (command.action == Command::Action::kListPrograms) return ListPrograms(argc, argv);
  toolbox::StartAhead ahead;
  QApplication app(argc, argv);
  ahead.Ready();
  toolbox::StartPaintingThreads();  // for the list header's first paint
  QApplication::setApplicationName("number-theory-toolbox");
  QGuiApplication::setDesktopFileName("org.numbertheorytoolbox.toolbox");
  // The launcher's own texts and the catalogue's in the desktop's language.
  const std::unique_ptr<QTranslator> translator = LauncherTranslator();
  if (translator) QCoreApplication::installTranslator(translator.get());
  // Connected to the session bus on a thread meanwhile, the accessibility
  // bridge finds the connection made when the first widget is.
  const toolbox::SessionBusAhead bus;
  LauncherWindow window(toolbox::Programs(),
                        ProgramLocator::ForLauncherIn(QCoreApplication::applicationDirPath()),
                        StartDetached);
  window.show();
  return app.exec();
}
