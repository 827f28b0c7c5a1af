#pragma once

#include <QString>

namespace toolbox::launcher {

// Where the programs of this build or installation are. In a build they lie
// beside the launcher (<build>/bin/); installed, the launcher is on the PATH
// in bin/ and the programs lie in ../libexec/number-theory-toolbox/. There
// the launcher looks nowhere else: bin/ holds the system's own commands, and
// one of them is called test.
class ProgramLocator {
 public:
  // Looks in DIRECTORY only.
  explicit ProgramLocator(QString directory);
  // The locator for a launcher whose executable lies in LAUNCHER_DIRECTORY.
  static ProgramLocator ForLauncherIn(const QString& launcher_directory);

  const QString& Directory() const { return directory_; }
  // The executable of program NAME, or an empty text when it is not there.
  QString Find(const QString& name) const;

 private:
  QString directory_;
};

}  // namespace toolbox::launcher
