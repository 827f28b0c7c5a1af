#!/usr/bin/env bash
# install_test.sh BUILD: installs the build into a staging folder under a
# prefix with a blank in it, as `DESTDIR=... cmake --install --prefix ...`
# does, in the layout the build was configured with (its programs' folder
# under CMAKE_INSTALL_LIBEXECDIR: libexec, or Arch's lib), and checks what a
# desktop would see there: one valid entry per built program whose Exec=
# names the installed program, whose Name is its menu name, whose Icon is
# its subject's (or its own) and whose Keywords are the catalogue's search
# words, each entry asking for startup notification and naming its window's
# class; every icon an entry or the launcher names at every size of the
# theme; the metainfo, the launcher's manual page, the licence and
# changelog, and nothing else; and that the launcher, installed once, finds
# the installed programs there and after the tree is moved.
set -euo pipefail
build=$1
libexec=$(sed -n 's/^CMAKE_INSTALL_LIBEXECDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
libexec=${libexec:-libexec}
catalogue=$(dirname "$0")/../catalogue/programs.txt
tools=$(dirname "$0")/../tools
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

# A field of a program's catalogue line: 2 its subject, 5 its menu name.
field() {
  awk -F'|' -v name="$1" -v n="$2" '$1 ~ "^program +" name " *$" {
    gsub(/^[ \t]+|[ \t]+$/, "", $n); print $n }' "$catalogue"
}
# The sizes of the hicolor theme that menus, panels and docks look up.
sizes="16 22 24 32 48 64 128 256"
# A PNG's width and height, from its header: WIDTHxHEIGHT.
png_size() {
  od -An -v -tu1 -j16 -N8 "$1" 2>/dev/null |
    awk 'NF == 8 { print (($1 * 256 + $2) * 256 + $3) * 256 + $4 "x" (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

# Every built program has its entry, named by its menu name, with the
# catalogue's summary as comment and its subject's icon, or the icon of its
# own folder where it has one.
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
  menu=$(field "$name" 5)
  grep -qxF "Name=$menu" "$entry" || fail "$name: name is not '$menu'"
  icon=number-theory-toolbox-$(field "$name" 2)
  [ -f "$tools/$name/icon.svg" ] && icon=org.numbertheorytoolbox.$name
  grep -qxF "Icon=$icon" "$entry" || fail "$name: icon is not '$icon'"
  # The window's class is the program's name (its application name), so a
  # dock ties the window to this entry.
  grep -qxF "StartupWMClass=$name" "$entry" || fail "$name: no StartupWMClass=$name"
  grep -qxF "Categories=Education;Math;" "$entry" || fail "$name: categories"
  # Its name and comment in each language the launcher speaks.
  for language in de fr es; do
    grep -q "^Name\[$language\]=." "$entry" || fail "$name: no Name[$language]"
    grep -q "^Comment\[$language\]=." "$entry" || fail "$name: no Comment[$language]"
    grep -q "^Keywords\[$language\]=.*;$name;" "$entry" || fail "$name: no Keywords[$language]"
  done
  # The desktop's search finds the program by its name and every search word
  # of its catalogue line.
  keywords=";$(sed -n 's/^Keywords=//p' "$entry")"
  words=$(sed -n "s/^program $name *|.*| *//p" "$catalogue" | sed 's/ *, */\n/g')
  while IFS= read -r word; do
    case $keywords in *";$word;"*) ;; *) fail "$name: no keyword '$word' in $keywords" ;; esac
  done <<<"$name"$'\n'"$words"
done < <("$build/bin/formdriver" --list)

# What a desktop's application search finds for QUERY: the programs of whose
# name, comment or keywords every word of QUERY begins a word (as the
# desktops match, ignoring case).
found_by() {
  local entry text word all
  for entry in "$apps"/*.desktop; do
    text=$(sed -n 's/^\(Name\|Comment\|Keywords\)=//p' "$entry" | tr 'A-Z;\n' 'a-z  ')
    all=1
    for word in $1; do
      grep -qF " $word" <<<" $text" || all=0
    done
    [ "$all" = 1 ] && basename "$entry" .desktop | sed 's/^org\.numbertheorytoolbox\.//'
  done
}
searched() {
  local query=$1 program
  shift
  for program in "$@"; do
    [[ " ${programs[*]} " == *" $program "* ]] || continue
    grep -qxF -- "$program" <<<"$(found_by "$query")" || fail "searching '$query' does not find $program"
  done
}
searched residue sqremain least sqrootmod
searched "primitive root" order least
searched twin pairscan
searched "continued fraction" ladderroot rootratio
searched pi circlemeter
# "pi" begins no word of the prime tools' entries.
[ -z "$(found_by pi | grep -x 'test\|upstep\|sweeper')" ] || fail "searching 'pi' finds prime tools"

launcher_entry=$apps/org.numbertheorytoolbox.toolbox.desktop
grep -qxF "StartupWMClass=number-theory-toolbox" "$launcher_entry" ||
  fail "the launcher's entry names another window class"
# The launcher's headings look the subjects' icons up in the theme.
icons=$(sed -n 's/^subject \([a-z]*\) .*/number-theory-toolbox-\1/p' "$catalogue")

for entry in "$apps"/*.desktop; do
  # The programs and the launcher tell the desktop when their window is up.
  grep -qxF "StartupNotify=true" "$entry" || fail "$(basename "$entry"): no StartupNotify=true"
  # Clean: no errors, no warnings, no hints.
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [ -z "$report" ] || fail "$(basename "$entry"): $report"
  # Exec= holds one quoted path (the prefix has a blank); it must be the
  # installed program.
  exec=$(sed -n 's/^Exec=//p' "$entry")
  path=$(printf '%s' "$exec" | sed -e 's/^"\(.*\)"$/\1/' -e 's/\\\\\(.\)/\1/g')
  case $path in "$prefix"/*) ;; *) fail "$(basename "$entry"): Exec=$exec is not under $prefix" ;; esac
  [ -x "$stage$path" ] || fail "$(basename "$entry"): $path is not installed"
  icons+=$'\n'$(sed -n 's/^Icon=//p' "$entry")
done
for icon in $(sort -u <<<"$icons"); do
  [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
  for size in $sizes; do
    png=$root/share/icons/hicolor/${size}x$size/apps/$icon.png
    [ "$(png_size "$png")" = "${size}x$size" ] || fail "no ${size}px icon $icon"
  done
done

# Valid, and without even a pedantic hint.
report=$(appstreamcli validate --no-net --pedantic "$root"/share/metainfo/*.metainfo.xml 2>&1) ||
  fail "the metainfo does not validate: $report"
if echo "$report" | grep -qE '^[EWIP]: '; then fail "the metainfo has hints: $report"; fi

# The metainfo names the licence and provides every installed entry's id.
metainfo=$root/share/metainfo/org.numbertheorytoolbox.toolbox.metainfo.xml
grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no licence"
for entry in "$apps"/*.desktop; do
  grep -qF "<id>$(basename "$entry")</id>" "$metainfo" || fail "the metainfo does not provide $(basename "$entry")"
done
provided=$(grep -c '<id>.*\.desktop</id>' "$metainfo")
[ "$provided" = "$(ls "$apps" | wc -l)" ] || fail "the metainfo provides $provided ids"
# Its summary in each language the launcher speaks, unlike the English one.
english=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")
[ -n "$english" ] || fail "the metainfo has no summary"
for language in de fr es; do
  summary=$(sed -n "s|^ *<summary xml:lang=\"$language\">\\(.*\\)</summary>\$|\\1|p" "$metainfo")
  { [ -n "$summary" ] && [ "$summary" != "$english" ]; } || fail "the metainfo has no summary in $language"
done

# The documents: the launcher's manual page, gzipped, naming this prefix's
# programs folder and every program; the copyright and the changelog.
man=$root/share/man/man1/number-theory-toolbox.1.gz
if gzip -t "$man" 2>/dev/null; then
  page=$(gzip -dc "$man")
  grep -qF "$prefix/$libexec/number-theory-toolbox/" <<<"$page" || fail "the manual page names another folder"
  for name in "${programs[@]}"; do
    grep -qxF ".B $name" <<<"$page" || fail "the manual page leaves out $name"
  done
else
  fail "no gzipped manual page"
fi
doc=$root/share/doc/number-theory-toolbox
grep -qxF 'License: MIT' "$doc/copyright" 2>/dev/null || fail "no copyright file with the licence"
gzip -dc "$doc/changelog.gz" 2>/dev/null | head -1 | grep -q '^number-theory-toolbox (' || fail "no changelog"

# Nothing but the programs, the launcher, entries, icons, metainfo and
# documents.
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -vE \
  "^($libexec/number-theory-toolbox/[a-z0-9]+|bin/number-theory-toolbox|"\
'share/applications/org\.numbertheorytoolbox\.[A-Za-z0-9]+\.desktop|share/icons/hicolor/(scalable|[0-9]+x[0-9]+)/apps/(org\.numbertheorytoolbox\.[A-Za-z0-9]+|number-theory-toolbox-[a-z]+)\.(svg|png)|share/metainfo/org\.numbertheorytoolbox\.toolbox\.metainfo\.xml|share/man/man1/number-theory-toolbox\.1\.gz|share/doc/number-theory-toolbox/(copyright|changelog\.gz))$' ||
  true)
[ -z "$unexpected" ] || fail "installed besides: $unexpected"
# Whether NAME is one of the built programs. (Not a pipe into grep -q: grep
# ends at the first match, and under pipefail the writer's broken pipe then
# fails the test now and then.)
built() { [[ " ${programs[*]} " == *" $1 "* ]]; }

# The programs' own folder holds the built programs alone: no tool of the
# build (formdriver, sweep, the tests), and not the launcher, which is
# installed once, on the PATH.
for file in "$root/$libexec"/number-theory-toolbox/*; do
  name=$(basename "$file")
  built "$name" || fail "installed $name"
done
# Outside the programs' own folder, no program may stand on the PATH.
[ -z "$(ls "$root/bin" 2>/dev/null | grep -vx number-theory-toolbox)" ] || fail "programs in bin/"

# The launcher lists every program with the installed program it would
# start, found from where the launcher lies, without a display: under the
# staged prefix, and again once the tree is moved elsewhere.
listed_under() {
  local tree list name path expected
  tree=$(cd "$1" && pwd -P)
  list=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/bin/number-theory-toolbox" --list) ||
    { fail "number-theory-toolbox --list failed under $tree"; return; }
  [ "$(wc -l <<<"$list")" = "$(grep -c '^program ' "$catalogue")" ] || fail "--list: $list"
  while IFS=$'\t' read -r name _ _ _ path; do
    expected=-
    built "$name" &&
      expected=$tree/$libexec/number-theory-toolbox/$name
    [ "$path" = "$expected" ] || fail "--list under $tree: $name is at '$path', not '$expected'"
  done <<<"$list"
}
listed_under "$root"
mkdir "$stage/moved"
mv "$root" "$stage/moved/prefix"
listed_under "$stage/moved/prefix"

[ "$failures" = 0 ] && echo "install ($libexec/): every entry starts its installed program, and the launcher finds them"
exit $((failures > 0))
