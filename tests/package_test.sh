#!/usr/bin/env bash
# package_test.sh BUILD: makes the Debian package and the RPM of the build
# into a folder of its own and checks them as a distribution's reviewer
# would: lintian shows no error, warning or informational tag on the .deb;
# the RPM holds the same files, its own folders and no system folder,
# requires the libraries, the font and the licence it should, is not
# relocatable, and rpmlint finds no error in it but the missing signature. A
# check whose tool is not installed is skipped with a note (status 77 when
# all are).
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
checked=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

generators=DEB
if command -v rpmbuild >/dev/null; then generators="DEB;RPM"; fi
cpack --config "$build/CPackConfig.cmake" -G "$generators" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/*.deb)

# What the .deb installs: its files, without the leading "./".
deb_files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' | grep -v '/$' | sort)
for file in /usr/bin/number-theory-toolbox /usr/share/man/man1/number-theory-toolbox.1.gz \
  /usr/share/doc/number-theory-toolbox/copyright /usr/share/doc/number-theory-toolbox/changelog.gz; do
  grep -qxF "$file" <<<"$deb_files" || fail "the .deb lacks $file"
done
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "the .deb does not recommend qt6-wayland"

if command -v lintian >/dev/null; then
  # Errors, warnings and informational tags fail; pedantic and experimental
  # ones are shown.
  report=$(lintian --display-info --pedantic --display-experimental --tag-display-limit 0 "$deb" 2>&1 |
    grep -v 'running with root privileges' || true)
  [ -z "$report" ] || echo "$report"
  if grep -qE '^[EWI]: ' <<<"$report"; then fail "lintian: $(grep -cE '^[EWI]: ' <<<"$report") tag(s)"; fi
  checked=$((checked + 1))
else
  echo "lintian is not installed: the .deb is not reviewed"
fi

if [ "$generators" = "DEB;RPM" ]; then
  rpm=$(ls "$out"/*.rpm)
  # The same files as the .deb, and of the folders only the suite's own.
  rpm_all=$(rpm -qlp "$rpm" 2>/dev/null | sort)
  owned_dirs=$(comm -23 <(printf '%s\n' "$rpm_all") <(printf '%s\n' "$deb_files"))
  missing=$(comm -13 <(printf '%s\n' "$rpm_all") <(printf '%s\n' "$deb_files"))
  [ -z "$missing" ] || fail "the RPM lacks: $missing"
  unexpected=$(grep -vxE '/usr/libexec/number-theory-toolbox|/usr/share/doc/number-theory-toolbox' \
    <<<"$owned_dirs" || true)
  [ -z "$unexpected" ] || fail "the RPM owns besides its files: $unexpected"
  requires=$(rpm -qp --requires "$rpm" 2>/dev/null)
  for need in 'libQt6Widgets.so.6()(64bit)' 'libQt6Svg.so.6()(64bit)' 'libgmp.so.10()(64bit)' \
    'libstdc++.so.6()(64bit)' 'font(liberationsans)'; do
    grep -qxF "$need" <<<"$requires" || fail "the RPM does not require $need"
  done
  rpm -qp --recommends "$rpm" 2>/dev/null | grep -qxF '(qt6-qtwayland or qt6-wayland)' ||
    fail "the RPM does not recommend Qt's Wayland plugin by either family's name"
  query() { rpm -qp --queryformat "$1" "$rpm" 2>/dev/null; }
  [ "$(query '%{LICENSE}')" = MIT ] || fail "the RPM's licence is not MIT"
  # Not relocatable (its entries name /usr), a packager, a capitalised summary.
  [ "$(query '%{PREFIXES}')" = "(none)" ] || fail "the RPM is relocatable: $(query '%{PREFIXES}')"
  [ "$(query '%{PACKAGER}')" != "(none)" ] || fail "the RPM names no packager"
  query '%{SUMMARY}' | grep -q '^[A-Z]' || fail "the RPM's summary is not capitalised"
  if command -v rpmlint >/dev/null; then
    # No error but the missing signature; the warnings are shown.
    report=$(rpmlint "$rpm" 2>&1 || true)
    grep -E ': [EW]: ' <<<"$report" || true
    errors=$(grep -E ': E: ' <<<"$report" | grep -v ': E: no-signature' || true)
    [ -z "$errors" ] || fail "rpmlint: $errors"
  fi
  checked=$((checked + 1))
else
  echo "rpmbuild is not installed: no RPM is made"
fi

[ "$failures" = 0 ] || exit 1
[ "$checked" -gt 0 ] || exit 77
echo "packages: the .deb passes lintian and the RPM holds the same files"
