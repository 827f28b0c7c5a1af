#!/usr/bin/env bash
# tarball_build_test.sh BUILD: builds the release tarball of BUILD (made by
# the dist test) as a distribution does, by the plain recipe, offline (in a
# network namespace of its own where the machine gives one) and with no git
# (a git that fails stands first on the PATH):
#   cmake -S . -B b -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
#   cmake --build b && DESTDIR=... cmake --install b
# Without tests the build needs no GoogleTest and no Qt test module, builds
# no test and no benchmark, and warnings are no errors. The installed
# launcher lists every installed program, and the unpacked tarball makes the
# same tarball again.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=number-theory-toolbox-$version
tarball=$build/$name.tar.gz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir "$work/no-git"
cat >"$work/no-git/git" <<SCRIPT
#!/bin/sh
echo "git \$*" >>"$work/git-calls"
exit 1
SCRIPT
chmod +x "$work/no-git/git"
offline=()
if unshare -rn true 2>/dev/null; then offline=(unshare -rn); fi

tar -xzf "$tarball" -C "$work"
cd "$work/$name"
run() {
  echo "+ $*" >>"$work/build.log"
  PATH=$work/no-git:$PATH "${offline[@]}" "$@" >>"$work/build.log" 2>&1 ||
    { tail -50 "$work/build.log" >&2; fail "$* failed"; exit 1; }
}
run cmake -S . -B b -G "Unix Makefiles" -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
run cmake --build b --parallel "${TOOLBOX_JOBS:-$(nproc)}"
run env DESTDIR="$work/stage" cmake --install b
run cmake --build b --target dist

[ ! -e "$work/git-calls" ] || fail "the build called git: $(cat "$work/git-calls")"
cmp -s "$tarball" "b/$name.tar.gz" || fail "the unpacked tarball makes another tarball"
! grep -qE '^(GTest_DIR|Qt6Test_DIR):PATH=/' b/CMakeCache.txt || fail "the build looked for GoogleTest or QtTest"
built=$(ls b/bin)
for program in runtime_test launcher_test casetable sweep bench startup; do
  grep -qxF "$program" <<<"$built" && fail "built $program without tests"
done
! grep -rqs -- '-Werror' b/CMakeFiles b/launcher/CMakeFiles || fail "warnings are errors in a plain build"
ctest --test-dir b 2>&1 | grep -q 'No tests were found' || fail "ctest finds tests in a build without them"

list=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/stage/usr/bin/number-theory-toolbox" --list)
programs=$(grep -c '^program ' catalogue/programs.txt)
[ "$(grep -c $'\t'"$work/stage/usr/libexec/number-theory-toolbox/[a-z0-9]*$" <<<"$list")" = "$programs" ] ||
  fail "the installed launcher does not find every installed program: $list"

[ "$failures" = 0 ] || exit 1
echo "tarball: $name.tar.gz builds offline without git or tests, installs, and makes itself again"
