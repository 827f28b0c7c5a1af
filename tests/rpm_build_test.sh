#!/usr/bin/env bash
# rpm_build_test.sh BUILD: builds the RPM from BUILD's release tarball as an
# RPM packager does (the tarball in SOURCES/, rpmbuild -bb with the recipe
# of packaging/rpm/), and reviews it: %check must run the suite's tests (with no
# display and no Qt platform named in the environment), and
# rpmlint find no error but the missing signature in the packages; the package is not relocatable, names its packager, has a
# capitalised summary, and its launcher finds every program it holds.
# Where rpm's database does not know the system's packages (Debian's rpm),
# the build dependencies are not checked (--nodeps). Skipped (status 77)
# where rpmbuild is not installed.
set -euo pipefail
build=$(cd "$1" && pwd)
if ! command -v rpmbuild >/dev/null; then
  echo "rpmbuild is not installed: no RPM build"
  exit 77
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=number-theory-toolbox-$version
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$top/SOURCES"
cp "$build/$name.tar.gz" "$top/SOURCES/"
recipe=$top/number-theory-toolbox.recipe
tar -xzOf "$top/SOURCES/$name.tar.gz" "$name/packaging/rpm/number-theory-toolbox.recipe" >"$recipe"
nodeps=()
rpm -q --whatprovides /bin/sh >/dev/null 2>&1 || nodeps=(--nodeps)
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  rpmbuild -bb "${nodeps[@]}" --define "_topdir $top" \
  --define "_smp_mflags -j${TOOLBOX_JOBS:-$(nproc)}" "$recipe" >"$top/build.log" 2>&1; then
  tail -80 "$top/build.log" >&2
  echo "FAIL: rpmbuild -bb" >&2
  exit 1
fi
tested=$(grep -E '^[0-9]+% tests passed, 0 tests failed out of [0-9]+' "$top/build.log" || true)
if [ -z "$tested" ] || grep -qE 'out of 0$' <<<"$tested"; then fail "%check ran no tests"; fi
echo "%check: $tested"

package=$(ls "$top"/RPMS/*/number-theory-toolbox-"$version"-[0-9]*.rpm)
report=$(rpmlint "$top"/RPMS/*/*.rpm 2>&1 || true)
echo "$report" | grep -E '^[^ ]+: [EW]: ' || true
errors=$(grep -E ': E: ' <<<"$report" | grep -v ': E: no-signature' || true)
[ -z "$errors" ] || fail "rpmlint: $errors"

query() { rpm -qp --queryformat "$1" "$package" 2>/dev/null; }
[ "$(query '%{PREFIXES}')" = "(none)" ] || fail "the RPM is relocatable: $(query '%{PREFIXES}')"
[ "$(query '%{PACKAGER}')" != "(none)" ] || fail "the RPM names no packager"
query '%{SUMMARY}' | grep -q '^[A-Z]' || fail "the summary is not capitalised: $(query '%{SUMMARY}')"
[ "$(query '%{URL}')" = "(none)" ] || fail "the RPM names a URL: $(query '%{URL}')"

mkdir "$top/root"
(cd "$top/root" && rpm2cpio "$package" | cpio -id --quiet)
list=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$top/root/usr/bin/number-theory-toolbox" --list)
programs=$(tar -xzOf "$top/SOURCES/$name.tar.gz" "$name/catalogue/programs.txt" | grep -c '^program ')
[ "$(grep -c $'\t'"$top/root/usr/libexec/number-theory-toolbox/[a-z0-9]*$" <<<"$list")" = "$programs" ] ||
  fail "the packaged launcher does not find every packaged program: $list"

[ "$failures" = 0 ] || exit 1
echo "rpm: $(basename "$package") built from the tarball and tested; rpmlint finds no error but the signature"
