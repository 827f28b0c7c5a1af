#!/usr/bin/env bash
# install_test.sh BUILD: installs the build into a staging folder under a
# prefix with a blank in it, as `DESTDIR=... cmake --install --prefix ...`
# does, and checks what a desktop would see there: one valid entry per
# built program whose Exec= names the installed program, the icons, the
# metainfo, and nothing else.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix="/opt/number theory"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
apps=$root/share/applications

# Every built program has its entry, with the catalogue's summary as comment.
programs=()
while IFS= read -r line; do
  case $line in *"(not built yet)") continue ;; esac
  name=${line%% *}
  programs+=("$name")
  summary=$(echo "${line#"$name"}" | sed 's/^ *//')
  entry=$apps/org.numbertheorytoolbox.$name.desktop
  if [ ! -f "$entry" ]; then
    fail "no entry for $name"
    continue
  fi
  grep -qxF "Comment=${summary^}" "$entry" || fail "$name: comment is not '${summary^}'"
  grep -qxF "Categories=Education;Math;" "$entry" || fail "$name: categories"
done < <("$build/bin/formdriver" --list)

for entry in "$apps"/*.desktop; do
  # Clean: no errors, no warnings, no hints.
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "$(basename "$entry"): $report"
  # Exec= holds one quoted path (the prefix has a blank); it must be the
  # installed program.
  exec=$(sed -n 's/^Exec=//p' "$entry")
  path=$(printf '%s' "$exec" | sed -e 's/^"\(.*\)"$/\1/' -e 's/\\\\\(.\)/\1/g')
  case $path in "$prefix"/*) ;; *) fail "$(basename "$entry"): Exec=$exec is not under $prefix" ;; esac
  [ -x "$stage$path" ] || fail "$(basename "$entry"): $path is not installed"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
  for size in 16 24 32 48 64 128 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}px icon $icon"
  done
done

# Valid, and without even a pedantic hint.
report=$(appstreamcli validate --no-net --pedantic "$root"/share/metainfo/*.metainfo.xml 2>&1) ||
  fail "the metainfo does not validate: $report"
if echo "$report" | grep -qE '^[EWIP]: '; then fail "the metainfo has hints: $report"; fi

# Nothing but the programs (and the launcher), entries, icons and metainfo.
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -vE \
  '^(libexec/number-theory-toolbox/[a-z0-9-]+|bin/number-theory-toolbox|share/applications/org\.numbertheorytoolbox\.[A-Za-z0-9]+\.desktop|share/icons/hicolor/(scalable|[0-9]+x[0-9]+)/apps/org\.numbertheorytoolbox\.[A-Za-z0-9]+\.(svg|png)|share/metainfo/org\.numbertheorytoolbox\.toolbox\.metainfo\.xml)$' ||
  true)
[ -z "$unexpected" ] || fail "installed besides: $unexpected"
# The programs' own folder holds the built programs and the launcher, and no
# tool of the build (formdriver, sweep, the tests).
for file in "$root"/libexec/number-theory-toolbox/*; do
  name=$(basename "$file")
  [ "$name" = number-theory-toolbox ] || printf '%s\n' "${programs[@]}" | grep -qxF -- "$name" ||
    fail "installed $name"
done
# Outside the programs' own folder, no program may stand on the PATH.
[ -z "$(ls "$root/bin" 2>/dev/null | grep -vx number-theory-toolbox)" ] || fail "programs in bin/"

[ "$failures" = 0 ] && echo "install: every entry starts its installed program"
exit $((failures > 0))
