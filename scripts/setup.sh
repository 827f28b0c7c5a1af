# Shared by ./run and ./run-tests: installs what the build needs, then
# configures and builds into build/ (Release). Sourced, not run.

TOOLBOX_PACKAGES=(
  g++ cmake make
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev libxcb1-dev libxext-dev
  libgtest-dev libgmp-dev libfontconfig-dev
  fonts-liberation2 fonts-dejavu-core
  ninja-build clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev debhelper file
  lintian rpm rpmlint weston qt6-wayland
  xvfb openbox xdotool x11-utils groff-base
)

# The packages of TOOLBOX_PACKAGES that are not installed, from one query.
toolbox_missing_packages() {
  local installed
  installed=$(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${TOOLBOX_PACKAGES[@]}" 2>/dev/null |
    awk '$2 == "ii" { print $1 }') || true
  local missing=() pkg
  for pkg in "${TOOLBOX_PACKAGES[@]}"; do
    [[ $'\n'$installed$'\n' == *$'\n'$pkg$'\n'* ]] || missing+=("$pkg")
  done
  echo "${missing[@]}"
}

toolbox_install() {
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This machine has no apt-get. Install these, then run again:" >&2
    echo "  a C++20 compiler (g++ 12 or later), CMake 3.20 or later, Ninja or make," >&2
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

# Keeps what a user needs from a build: nothing when nothing changed, the
# progress while something is built (one line that counts up on a terminal,
# a line every tenth otherwise), and every error and warning in full.
toolbox_build_filter() {
  local tty=0
  [ -t 1 ] && tty=1
  awk -v tty="$tty" -v folder="$1" '
    function progress(percent) {
      if (tty) { printf "\rBuilding in %s/ ... %3d%%", folder, percent; open = 1 }
      else if (percent >= next_told) {
        printf "Building in %s/ ... %d%%\n", folder, percent
        next_told = percent - percent % 10 + 10
      }
      fflush()
    }
    function flush_line() { if (open) { printf "\n"; open = 0 } }
    /^\[ *[0-9]+%\] Built target / || /^Consolidate compiler generated dependencies/ ||
    /^Scanning dependencies of target/ || /Re-checking globbed directories/ || /^ninja: (no work to do|build stopped|Entering directory)/ ||
    /^-- / { next }
    match($0, /^\[ *[0-9]+%\] /) { progress(substr($0, 2, index($0, "%") - 2) + 0); next }
    match($0, /^\[[0-9]+\/[0-9]+\] /) {
      split(substr($0, 2, RLENGTH - 3), n, "/")
      progress(int(100 * n[1] / n[2]))
      next
    }
    { flush_line(); print; fflush() }
    END { flush_line() }
  '
}

# Configures build/ when it is new: with Ninja when it is installed, as the
# set-up installs it (a no-op build of one program then takes a few
# hundredths of a second). A build/ made earlier with Make is kept as it is.
# Warnings are errors here, and every test tier is built (cmake/testing.cmake);
# a build/ configured before these options existed gets them once.
toolbox_configure() {
  local options=(-DTOOLBOX_WERROR=ON -DTOOLBOX_SYSTEM_TESTS=ON)
  if [ -f build/CMakeCache.txt ]; then
    grep -q '^TOOLBOX_SYSTEM_TESTS:' build/CMakeCache.txt || cmake -B build "${options[@]}" >/dev/null
    return
  fi
  local generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  echo "Configuring build/ ..."
  if ! cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}" \
    >build.configure.log 2>&1; then
    cat build.configure.log >&2
    rm -f build.configure.log
    echo "Configuring build/ failed; the errors are above." >&2
    return 1
  fi
  rm -f build.configure.log
}

# toolbox_build [TARGET...]: builds these targets of build/ (everything when
# none is named), rebuilding only what changed.
toolbox_build() {
  local - jobs
  set -o pipefail
  jobs=${TOOLBOX_JOBS:-$(nproc 2>/dev/null || echo 2)}
  toolbox_configure || return 1
  local status=0
  if [ -f build/build.ninja ] && command -v ninja >/dev/null 2>&1; then
    # Ninja itself: what cmake --build would run, without its start-up.
    ninja -C build -j "$jobs" "$@" 2>&1 | toolbox_build_filter build || status=$?
  else
    if [ -f build/Makefile ] && command -v ninja >/dev/null 2>&1; then
      echo "build/ is a Make build; remove it and ./run makes it again with Ninja, which starts faster." >&2
    fi
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build build --parallel "$jobs" "${targets[@]}" 2>&1 | toolbox_build_filter build ||
      status=$?
  fi
  if [ "$status" -ne 0 ]; then
    echo "The build failed; the errors are above." >&2
    return 1
  fi
}
