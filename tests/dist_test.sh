#!/usr/bin/env bash
# dist_test.sh BUILD: makes the release tarball (the dist target) and checks
# it as a distribution takes it: one top folder number-theory-toolbox-<version>/
# holding the tracked sources alone (git's list in a git checkout, else the
# MANIFEST of the tarball this tree was unpacked from) and a MANIFEST of
# them, a few MB, the same bytes when made again; a release whose papers
# name another version is refused; and the Debian packaging builds with no
# package that the set-up does not install.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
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

make_dist() {
  cmake --build "$build" --target dist >"$work/dist.log" 2>&1 || { cat "$work/dist.log" >&2; exit 1; }
}
make_dist
sum=$(sha256sum <"$tarball")
size=$(stat -c %s "$tarball")
echo "$name.tar.gz: $size bytes"
[ "$size" -lt $((10 * 1024 * 1024)) ] || fail "the tarball takes $size bytes"

entries=$(tar -tzf "$tarball" | sort)
outside=$(grep -v "^$name/" <<<"$entries" || true)
[ -z "$outside" ] || fail "entries outside $name/: $outside"
files=$(sed "s|^$name/||" <<<"$entries")
if git -C "$source" rev-parse --show-toplevel 2>/dev/null | grep -qxF "$source"; then
  expected=$( (git -C "$source" -c core.quotepath=off ls-files && echo MANIFEST) | sort)
else
  expected=$(sort "$source/MANIFEST")
fi
[ "$files" = "$expected" ] ||
  fail "the tarball holds other files than the sources: $(diff <(echo "$expected") <(echo "$files") | grep '^[<>]' | head -20)"
manifest=$(tar -xzOf "$tarball" "$name/MANIFEST" | sort)
[ "$manifest" = "$files" ] || fail "the MANIFEST does not list the tarball's files"
# A build tree is a build/ or build-NAME/ folder beside the sources (the
# forms layer's builders/ is a source folder).
! grep -qE '(^|/)(CMakeCache\.txt|\.git/)|^[^/]+/build(-[^/]*)?/' <<<"$files" ||
  fail "build trees or git's files in the tarball"

make_dist
[ "$(sha256sum <"$tarball")" = "$sum" ] || fail "made again, the tarball differs"

# A release whose changelog and packaging name another version is refused.
if cmake -DSOURCE_DIR="$source" -DVERSION="$version.99" -P "$source/packaging/release_check.cmake" \
  >"$work/check.log" 2>&1; then
  fail "the release check takes the papers of $version for $version.99"
fi

# Every package the Debian build depends on is one the set-up installs.
packages=$(bash -c "source '$source/scripts/setup.sh' && printf '%s\n' \"\${TOOLBOX_PACKAGES[@]}\"")
depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source/packaging/debian/control" | sed '$d' |
  sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/[(<].*//; s/ //g' | grep -v '^$' |
  sed 's/^debhelper-compat$/debhelper/')
for package in $depends; do
  grep -qxF "$package" <<<"$packages" || fail "packaging/debian/control needs $package, which the set-up does not install"
done

[ "$failures" = 0 ] || exit 1
echo "dist: $name.tar.gz holds the $(wc -l <<<"$files") tracked files and its MANIFEST"
