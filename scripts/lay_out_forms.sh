#!/usr/bin/env bash
# scripts/lay_out_forms.sh [FILE...]   lays out the form tables of FILE (every
# tools/*/form.cpp when none is named) by their rule, scripts/form_tables.awk:
# each object that passes the column limit, or shares a row with another, is
# laid out again at the table's indent, its calls packed on rows within the
# limit, a string too long for a row cut at a blank. Every other line stays as
# it is, and the tokens of the file stay the same (the script checks it and
# leaves a file alone otherwise). An object it cannot fit is named, and the
# exit status is 1.
set -euo pipefail
here=$(dirname "$0")
if [ $# -eq 0 ]; then
  cd "$here/.."
  here=scripts
  set -- tools/*/form.cpp
fi

status=0
laid_out=$(mktemp)
trap 'rm -f "$laid_out"' EXIT
for file in "$@"; do
  rc=0
  LC_ALL=C awk -v mode=layout -f "$here/form_tables.awk" "$file" >"$laid_out" || rc=$?
  if [ $rc -le 1 ] && ! cmp -s "$laid_out" "$file"; then
    cat "$laid_out" >"$file"
    echo "laid out the table of $file"
  fi
  [ $rc -eq 0 ] || status=1
done
exit $status
