#!/bin/bash
# The programs' sections of the manual page, made from their help files as
# the build makes them: groff reads them without a warning, every box, button,
# answer and message they quote reads on the page exactly as the form shows
# it (every blank kept, on one line), and no check line shows.
# usage: help_sections_test.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }
cmake -DSOURCE="$source_tree" -DOUT="$scratch" -P "$source_tree/tests/help_sections_page.cmake"

warnings=$(groff -man -Tascii -ww -z "$scratch/page.1" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about the sections:"
  echo "$warnings"
  exit 1
fi
groff -man -Tascii -P-cbou "$scratch/page.1" 2>/dev/null > "$scratch/page.txt"

failed=0
while IFS= read -r text; do
  if ! grep -qF -- "\"$text\"" "$scratch/page.txt"; then
    echo "the page does not quote \"$text\" as it stands"
    failed=1
  fi
done < "$scratch/quoted.txt"
while IFS= read -r command; do
  if grep -qF -- "$command" "$scratch/page.txt"; then
    echo "the page shows the check line \"$command\""
    failed=1
  fi
done < "$scratch/checks.txt"
count=$(wc -l < "$scratch/quoted.txt")
[ "$failed" = 0 ] && echo "every one of the $count quoted names and texts reads as it stands"
exit "$failed"
