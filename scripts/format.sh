#!/usr/bin/env bash
# scripts/format.sh           lays out every C++ file of the tree with
#                             clang-format, as .clang-format says.
# scripts/format.sh --check   tells where a file deviates, as FILE:LINE: with
#                             what clang-format would make of the lines (the
#                             style test runs it).
# The files are every C++ file a contributor has in the tree, committed or
# not yet added (git ls-files --cached --others --exclude-standard: nothing
# that .gitignore ignores), or every C++ file under the source folders when
# this is not a git checkout; never one inside a build tree (a folder with a
# CMakeCache.txt).
# The form tables, which clang-format is told to leave alone, keep a rule of
# their own (scripts/form_tables.awk: within the column limit, one object per
# row); scripts/lay_out_forms.sh lays them out by it.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

# The form tables keep their rule (one object to a row, within the column
# limit): checked, and applied by scripts/lay_out_forms.sh. Set to no only
# while a branch relays its tables by hand.
form_rule=yes

files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find bench catalogue driver fuzz launcher shell tests tools -name '*.cpp' -o -name '*.h'
  fi
}

# Whether a file lies in a build tree (cmake -B anywhere not ignored).
declare -A build_tree=()
in_build_tree() {
  local dir=$1
  while [ "$dir" != . ] && [ "$dir" != / ]; do
    if [ -z "${build_tree[$dir]:-}" ]; then
      build_tree[$dir]=no
      [ -f "$dir/CMakeCache.txt" ] && build_tree[$dir]=yes
    fi
    [ "${build_tree[$dir]}" = yes ] && return 0
    [[ $dir == */* ]] && dir=${dir%/*} || dir=.
  done
  return 1
}

checked=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  [[ $file == */* ]] && in_build_tree "${file%/*}" && continue
  checked+=("$file")
done < <(files)

# The files that hold a region clang-format leaves alone.
tables() { grep -l 'clang-format off' "${checked[@]}" || true; }

if [ "${1:-}" != "--check" ]; then
  "$clang_format" -i "${checked[@]}"
  if [ "$form_rule" = yes ]; then
    mapfile -t with_tables < <(tables)
    [ ${#with_tables[@]} -eq 0 ] || scripts/lay_out_forms.sh "${with_tables[@]}"
  fi
  exit 0
fi

# FILE:LINE: for each place clang-format would change, with the lines as
# they are (-) and as it would lay them out (+), a few of each.
show_changes() {
  local file=$1
  { diff -U0 "$file" <("$clang_format" "$file") || true; } | awk -v file="$file" '
    function flush() {
      if (at == "") return
      places++
      if (places <= 8) {
        printf "%s:%d: not laid out as .clang-format says:\n%s", file, at, body
      }
      at = ""
    }
    /^(---|\+\+\+) / { next }
    /^@@/ {
      flush()
      split($2, old, ",")
      at = substr(old[1], 2) + ((old[2] == "0") ? 1 : 0)
      body = ""
      shown = 0
      next
    }
    {
      if (++shown <= 6) body = body "    " substr($0, 1, 100) "\n"
      else if (shown == 7) body = body "    ...\n"
    }
    END {
      flush()
      if (places > 8) printf "%s: and %d more places\n", file, places - 8
    }'
}

failed=0
if ! report=$("$clang_format" --dry-run --Werror "${checked[@]}" 2>&1); then
  mapfile -t deviating < <(grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning):' <<<"$report" |
    sed -E 's/:[0-9]+:[0-9]+: (error|warning):.*//' | sort -u)
  if [ ${#deviating[@]} -eq 0 ]; then
    echo "$report"
    exit 1
  fi
  for file in "${deviating[@]}"; do show_changes "$file"; done
  failed=1
fi

mapfile -t with_tables < <(tables)
if [ ${#with_tables[@]} -gt 0 ]; then
  if [ "$form_rule" = yes ]; then
    LC_ALL=C awk -v mode=check -f scripts/form_tables.awk "${with_tables[@]}" || failed=1
  else
    off_rule=$(LC_ALL=C awk -v mode=check -f scripts/form_tables.awk "${with_tables[@]}" | wc -l || true)
    echo "form tables: $off_rule rows off their rule (not yet enforced: form_rule in scripts/format.sh)"
  fi
fi

if [ $failed -ne 0 ]; then
  echo "scripts/format.sh lays them out."
  exit 1
fi
echo "${#checked[@]} files laid out as .clang-format says"
