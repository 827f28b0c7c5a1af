# The folders of an install, shared by the install rules (install.cmake) and
# the launcher, which finds the programs' folder relative to its own.
# GNUInstallDirs gives each distribution's layout: the programs go to
# CMAKE_INSTALL_LIBEXECDIR (libexec by default, lib on Arch).
include(GNUInstallDirs)
set(TOOLBOX_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/number-theory-toolbox)
# The programs' folder as seen from the launcher's (bin/), e.g.
# ../libexec/number-theory-toolbox.
if(IS_ABSOLUTE "${TOOLBOX_PROGRAM_DIR}")
  set(programs_full_dir "${TOOLBOX_PROGRAM_DIR}")
else()
  set(programs_full_dir "${CMAKE_INSTALL_PREFIX}/${TOOLBOX_PROGRAM_DIR}")
endif()
file(RELATIVE_PATH TOOLBOX_PROGRAMS_FROM_LAUNCHER "${CMAKE_INSTALL_FULL_BINDIR}" "${programs_full_dir}")
