/*
 * Settles which folder holds the programs when the locator is made; Find then only joins a name to
 * that folder and checks the file.
 */
#include "launcher/program_locator.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace toolbox::launcher {

ProgramLocator::ProgramLocator(QString directory) : directory_(std::move(directory)) {}

ProgramLocator ProgramLocator::ForLauncherIn(const QString& launcher_directory) {
  // The programs' folder relative to the launcher's, as the build computed
  // it from its install folders (launcher/CMakeLists.txt).
  return ForLauncherIn(launcher_directory, QStringLiteral(TOOLBOX_PROGRAMS_FROM_LAUNCHER));
}

ProgramLocator ProgramLocator::ForLauncherIn(const QString& launcher_directory,
                                             const QString& programs_from_launcher) {
  const QDir installed(QDir(launcher_directory).filePath(programs_from_launcher));
  // The test comes first because canonicalPath is empty for a missing folder. It also resolves the
  // "..": /opt/bin with ../libexec/x gives /opt/libexec/x.
  if (installed.exists()) return ProgramLocator(installed.canonicalPath());
  return ProgramLocator(launcher_directory);
}

QString ProgramLocator::Find(const QString& name) const {
  const QFileInfo file(QDir(directory_).filePath(name));
  // A folder can carry the executable permission too, so isFile is asked as well.
  return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

}  // namespace toolbox::launcher
