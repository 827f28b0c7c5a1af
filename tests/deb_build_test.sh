#!/usr/bin/env bash
# deb_build_test.sh BUILD: builds the Debian packages from BUILD's release
# tarball as a Debian packager does, and reviews them:
#   number-theory-toolbox_<version>.orig.tar.gz, unpacked, packaging/debian
#   copied to debian/, dpkg-buildpackage -us -uc
# The build must check its build dependencies (dpkg-checkbuilddeps), run the
# suite's tests in dh_auto_test with no display and no Qt platform named in
# the environment (each test sets its own), and give no error or warning under
# lintian --pedantic (source and binary, from the .changes); the installed
# launcher must find every installed program. Skipped (status 77) where
# dpkg-buildpackage or debhelper is not installed.
set -euo pipefail
build=$(cd "$1" && pwd)
if ! command -v dpkg-buildpackage >/dev/null || ! command -v dh >/dev/null; then
  echo "dpkg-buildpackage or debhelper is not installed: no Debian build"
  exit 77
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=number-theory-toolbox-$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cp "$build/$name.tar.gz" "$work/number-theory-toolbox_$version.orig.tar.gz"
tar -xzf "$work/number-theory-toolbox_$version.orig.tar.gz" -C "$work"
cp -r "$work/$name/packaging/debian" "$work/$name/debian"
if ! (cd "$work/$name" &&
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    DEB_BUILD_OPTIONS="parallel=${TOOLBOX_JOBS:-$(nproc)}" dpkg-buildpackage -us -uc) \
  >"$work/build.log" 2>&1; then
  tail -80 "$work/build.log" >&2
  echo "FAIL: dpkg-buildpackage -us -uc" >&2
  exit 1
fi
grep -q 'dpkg-checkbuilddeps\|dpkg-buildpackage: info: source package' "$work/build.log" ||
  fail "dpkg-buildpackage did not start as expected"
tested=$(grep -E '^[0-9]+% tests passed, 0 tests failed out of [0-9]+' "$work/build.log" || true)
if [ -z "$tested" ] || grep -qE 'out of 0$' <<<"$tested"; then fail "dh_auto_test ran no tests"; fi
echo "dh_auto_test: $tested"

changes=$(ls "$work"/number-theory-toolbox_*.changes)
report=$(lintian --pedantic --display-info --show-overrides --tag-display-limit 0 "$changes" 2>&1 |
  grep -v 'running with root privileges' || true)
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then fail "lintian: $(grep -cE '^[EW]: ' <<<"$report") error(s) or warning(s)"; fi

deb=$(ls "$work"/number-theory-toolbox_*.deb)
dpkg-deb -x "$deb" "$work/root"
list=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/root/usr/bin/number-theory-toolbox" --list)
programs=$(grep -c '^program ' "$work/$name/catalogue/programs.txt")
[ "$(grep -c $'\t'"$work/root/usr/libexec/number-theory-toolbox/[a-z0-9]*$" <<<"$list")" = "$programs" ] ||
  fail "the packaged launcher does not find every packaged program: $list"

[ "$failures" = 0 ] || exit 1
echo "deb: $(basename "$deb") built from the tarball, tested, and clean under lintian --pedantic"
