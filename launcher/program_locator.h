#pragma once

#include <QString>

namespace toolbox::launcher {

// Where the programs of this build or installation are. In a build they lie
// beside the launcher (<build>/bin/). Installed, the launcher is on the PATH
// and the programs lie in their own folder, which the build was configured
// with (CMAKE_INSTALL_LIBEXECDIR: ../libexec/number-theory-toolbox/ from
// bin/, or ../lib/number-theory-toolbox/ ...); the launcher finds it from
// where it lies itself, so that a tree staged with DESTDIR or moved to
// another prefix still works. There the launcher looks nowhere else: bin/
// holds the system's own commands, and one of them is called test.
class ProgramLocator {
 public:
  // Looks in DIRECTORY only.
  explicit ProgramLocator(QString directory);
  // The locator for a launcher whose executable lies in LAUNCHER_DIRECTORY,
  // the programs of an installation lying in PROGRAMS_FROM_LAUNCHER (a path
  // relative to it; by default the folder the build was configured with).
  static ProgramLocator ForLauncherIn(const QString& launcher_directory);
  static ProgramLocator ForLauncherIn(const QString& launcher_directory,
                                      const QString& programs_from_launcher);

  const QString& Directory() const { return directory_; }
  // The executable of program NAME, or an empty text when it is not there.
  QString Find(const QString& name) const;

 private:
  QString directory_;
};

}  // namespace toolbox::launcher
