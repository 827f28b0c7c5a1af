# Shared by ./run and ./run-tests: installs what the build needs, then
# configures and builds into build/ (Release). Sourced, not run.

TOOLBOX_PACKAGES=(
  g++ cmake make
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmp-dev
  fonts-liberation2 fonts-dejavu-core
  ninja-build clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file
  lintian rpm weston qt6-wayland
)

toolbox_missing_packages() {
  local missing=() pkg
  for pkg in "${TOOLBOX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

toolbox_install() {
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This machine has no apt-get. Install these, then run again:" >&2
    echo "  a C++20 compiler (g++ 12 or later), CMake 3.20 or later, make," >&2
    echo "  Qt 6 Widgets and Svg development files, GoogleTest, GMP, the Liberation Sans fonts" >&2
    exit 1
  fi
  local missing
  missing=$(toolbox_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing and there is no sudo to install them: $missing" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# Keeps what a user needs from a build: nothing when nothing changed, one
# line when something is built, and every error and warning in full.
toolbox_build_filter() {
  awk '
    /^\[ *[0-9]+%\] Built target / || /^Consolidate compiler generated dependencies/ ||
    /^Scanning dependencies of target/ || /^ninja: no work to do/ || /^-- / { next }
    /^\[ *[0-9]+%\] / || /^\[[0-9]+\/[0-9]+\] / {
      if (!told) { print "Building in build/ ..."; fflush(); told = 1 }
      next
    }
    { print; fflush() }
  '
}

toolbox_build() {
  local - jobs
  set -o pipefail
  jobs=$(nproc 2>/dev/null || echo 2)
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  if ! cmake --build build --parallel "$jobs" 2>&1 | toolbox_build_filter; then
    echo "The build failed; the errors are above." >&2
    return 1
  fi
}
