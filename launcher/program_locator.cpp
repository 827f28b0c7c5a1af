/*
 * Settles on one directory when the locator is made, then looks for each name there on every call.
 */
#include "launcher/program_locator.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace toolbox::launcher {

ProgramLocator::ProgramLocator(QString directory) : directory_(std::move(directory)) {}

ProgramLocator ProgramLocator::ForLauncherIn(const QString& launcher_directory) {
  const QDir installed(launcher_directory + "/../libexec/number-theory-toolbox");
  // Checked for existence first, because canonicalPath gives an empty text for a missing
  // directory.
  if (installed.exists()) return ProgramLocator(installed.canonicalPath());
  return ProgramLocator(launcher_directory);
}

QString ProgramLocator::Find(const QString& name) const {
  const QFileInfo file(QDir(directory_).filePath(name));
  return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

}  // namespace toolbox::launcher
