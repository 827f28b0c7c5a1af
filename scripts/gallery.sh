#!/usr/bin/env bash
# scripts/gallery.sh [BUILD]          draws every built form as it opens into
#                                     docs/gallery/NAME.png and rewrites the
#                                     gallery section of README.md to match.
# scripts/gallery.sh --check [BUILD]  changes nothing; fails when the pictures
#                                     or the section differ from what the
#                                     forms draw now. Where the fonts or the
#                                     libraries that draw them are not those
#                                     the pictures were drawn with
#                                     (docs/gallery/drawn-with.txt), the
#                                     pixels cannot match: it says so and
#                                     ends with status 77 (skipped).
# BUILD is a build folder (default: build). The pictures are the form
# driver's `shot` of each program, so they are the real forms; the list and
# the captions come from the catalogue (formdriver --list).
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
build=${1:-build}
driver=$build/bin/formdriver
if [ ! -x "$driver" ]; then
  echo "No form driver in $build/bin: build first (./run-tests builds build/)." >&2
  exit 2
fi

gallery=docs/gallery
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/gallery"
export QT_QPA_PLATFORM=offscreen

# What the pictures are drawn with: the font files the forms' fonts come
# from (Liberation Sans, and the default sans-serif), by their checksums, and
# the versions of Qt's GUI library and of FreeType that the driver loads.
drawn_with() {
  local pattern file library
  echo "# What the pictures were drawn with; scripts/gallery.sh --check compares"
  echo "# them only where it draws with the same."
  for pattern in "Liberation Sans" "Liberation Sans:bold" "sans-serif"; do
    file=$(fc-match -f '%{file}' "$pattern")
    echo "font $pattern: $(sha256sum <"$file" | cut -d' ' -f1)"
  done
  for library in libQt6Gui libfreetype; do
    file=$(ldd "$driver" | awk -v lib="$library" 'index($1, lib ".so") == 1 { print $3 }')
    echo "library $(basename "$(readlink -f "$file")")"
  done
}
if ! command -v fc-match >/dev/null; then
  echo "fc-match (fontconfig) is not installed: which fonts draw the forms is unknown." >&2
  exit 2
fi
drawn_with >"$work/gallery/drawn-with.txt"
if [ "$check" = 1 ] && ! cmp -s "$work/gallery/drawn-with.txt" "$gallery/drawn-with.txt"; then
  echo "Skipped: the gallery was drawn with other fonts or libraries than these; its pixels cannot match."
  diff "$gallery/drawn-with.txt" "$work/gallery/drawn-with.txt" || true
  exit 77
fi

start='<!-- The gallery below is written by scripts/gallery.sh: do not edit it by hand. -->'
end='<!-- End of the gallery. -->'
{
  echo "$start"
  echo
  echo "Every form as it opens, drawn by the form driver's \`shot\` command."
  echo "\`scripts/gallery.sh\` draws them again from the build and rewrites this"
  echo "section; \`scripts/gallery.sh --check\` tells whether it is up to date."
  echo
} >"$work/section.md"

while IFS= read -r line; do
  case $line in *"(not built yet)") continue ;; esac
  name=${line%% *}
  summary=$(echo "${line#"$name"}" | sed 's/^ *//')
  printf 'shot %s\n' "$work/gallery/$name.png" | "$driver" "$name" >/dev/null
  {
    echo "### $name"
    echo
    echo "${summary^}."
    echo
    echo "![The form of $name]($gallery/$name.png)"
    echo
  } >>"$work/section.md"
done < <("$driver" --list)
echo "$end" >>"$work/section.md"

# README.md with the section between the markers replaced (or added at the end).
awk -v start="$start" -v end="$end" -v section="$work/section.md" '
  function put(  line) { while ((getline line < section) > 0) print line; close(section) }
  $0 == start { put(); skipping = 1; done = 1; next }
  skipping && $0 == end { skipping = 0; next }
  skipping { next }
  { print }
  END { if (!done) { print ""; print "## Gallery"; print ""; put() } }
' README.md >"$work/README.md"

if [ "$check" = 1 ]; then
  stale=0
  if ! diff -rq "$work/gallery" "$gallery" >/dev/null 2>&1; then
    diff -rq "$work/gallery" "$gallery" 2>&1 | sed "s|$work/gallery|(drawn now)|" >&2 || true
    stale=1
  fi
  if ! cmp -s "$work/README.md" README.md; then
    echo "README.md: the gallery section differs from the forms built in $build" >&2
    stale=1
  fi
  [ "$stale" = 0 ] && echo "The gallery is up to date."
  exit "$stale"
fi

# Pictures of programs this build no longer holds go with the rest.
mkdir -p "$gallery"
rm -f "$gallery"/*.png
cp "$work/gallery/"*.png "$work/gallery/drawn-with.txt" "$gallery/"
cp "$work/README.md" README.md
echo "Drew $(ls "$gallery"/*.png | wc -l) forms into $gallery/ and rewrote the gallery in README.md."
