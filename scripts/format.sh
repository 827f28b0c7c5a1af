#!/usr/bin/env bash
# scripts/format.sh           lays out every C++ file of the tree with
#                             clang-format, as .clang-format says.
# scripts/format.sh --check   only tells which files deviate (a test runs it).
# The files are the tracked ones (git ls-files), or every C++ file under the
# source folders when this is not a git checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h'
  else
    find bench catalogue driver fuzz launcher shell tests tools -name '*.cpp' -o -name '*.h'
  fi
}

# Files still laid out by hand, to be formatted once no branch is changing
# them; the check leaves them out until then.
pending=(
  tests/checks/binomrow_check.cpp
  tests/checks/hypoten_check.cpp
  tests/checks/rootratio_check.cpp
  tests/desktop_test.cpp
  tests/forms_test.cpp
  tests/launcher_test.cpp
  tests/window_test.cpp
)

checked=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  [[ " ${pending[*]} " == *" $file "* ]] && continue
  checked+=("$file")
done < <(files)

if [ "${1:-}" = "--check" ]; then
  if ! report=$("$clang_format" --dry-run --Werror "${checked[@]}" 2>&1); then
    grep -E '^[^ ].*: (error|warning):' <<<"$report" | cut -d: -f1 | sort -u |
      sed 's/^/not laid out as .clang-format says: /'
    echo "scripts/format.sh lays them out."
    exit 1
  fi
  echo "${#checked[@]} files laid out as .clang-format says"
  exit 0
fi
"$clang_format" -i "${checked[@]}"
