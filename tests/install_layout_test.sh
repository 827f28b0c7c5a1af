#!/usr/bin/env bash
# install_layout_test.sh BUILD LIBEXECDIR: the install test in another
# distribution's layout (LIBEXECDIR lib: Arch's, whose programs' folder is
# lib/number-theory-toolbox/). Configures a build of its own beside BUILD's,
# in BUILD/layouts/LIBEXECDIR, with the same generator and compiler and two
# programs (the layout is the same for all), builds it, and runs
# install_test.sh on it. Kept between runs, so that a run builds only what
# changed.
set -euo pipefail
build=$(cd "$1" && pwd)
libexec=$2
source=$(cd "$(dirname "$0")/.." && pwd)
layout=$build/layouts/$libexec
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$source" -B "$layout" -G "$(cache CMAKE_GENERATOR)" \
  -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
  -DTOOLBOX_WERROR="$(cache TOOLBOX_WERROR)" \
  -DCMAKE_INSTALL_LIBEXECDIR="$libexec" -DTOOLBOX_TOOLS="test;upstep" -DBUILD_TESTING=OFF &&
  cmake --build "$layout" --parallel "${TOOLBOX_JOBS:-$(nproc)}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "FAIL: the build with CMAKE_INSTALL_LIBEXECDIR=$libexec" >&2
  exit 1
fi
exec bash "$source/tests/install_test.sh" "$layout"
