#!/usr/bin/env bash
# The style check itself (scripts/format.sh --check and the rule of the form
# tables), in a scratch repository of its own: what it reads, what it says,
# and how scripts/lay_out_forms.sh lays a table out.
# tests/style_test.sh CLANG_FORMAT
set -uo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
export CLANG_FORMAT=${1:-clang-format}
command -v git >/dev/null || { echo "no git: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# expect NAME WANTED GOT: the output GOT is WANTED, line for line.
expect() {
  [ "$2" = "$3" ] || fail "$1"$'\n'"--- wanted:"$'\n'"$2"$'\n'"--- got:"$'\n'"$3"
}

repo=$work/repo
mkdir -p "$repo/scripts" "$repo/tools/fixture"
cp "$source/.clang-format" "$repo/"
cp "$source/scripts/format.sh" "$source/scripts/form_tables.awk" "$source/scripts/lay_out_forms.sh" \
  "$repo/scripts/"
cd "$repo"
git init -q .
printf '/build/\n*.generated.cpp\n' >.gitignore
printf 'int Answer() { return 42; }\n' >tools/fixture/laid_out.cpp
git add . && git -c user.name=t -c user.email=t@t commit -qm fixture

# A table that breaks the rule three ways, with a line over the limit
# outside it (clang-format's to report, not the rule's), commas in strings
# and in a handler that separate no objects, and an object that no packing
# can fit.
cat >tools/fixture/form.cpp <<'EOF'
// A table. This comment passes the column limit, which is clang-format's to report, not the rule's.
#include "forms/description.h"

const ToolDefinition& Definition() {
  // clang-format off
  static const ToolDefinition tool{
      .name = "fixture",
      .form = {
          .caption = "A, B",
          .objects = {
              TextBox("Text1").At(600, 1320).Size(855, 615).TabIndex(3),
              Label("Label1", "A, B =").At(120, 1440), Label("Label2", "(C").At(120, 1440),
              CommandButton("Command1", "R U N").At(120, 2280).Size(3015, 615).WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(RunClick),
              Label("Label3", "A long caption, so long that it passes the column limit however its calls are packed.").At(120, 720),
              ListBox("List1").At(120, 120)
                  .Click([](Form& form) { Use(form, "x, y"); }),
              CommandButton("Command2", "GO")
                  .Click([](Form& form) { form.Get<ListBox>(kListName).AddItems(kTheRowsOfTheTable, kRule); }),
          }}};
  // clang-format on
  return tool;
}
EOF
git add tools/fixture/form.cpp

table_rule=$(LC_ALL=C awk -v mode=check -f scripts/form_tables.awk tools/fixture/form.cpp)
expect "the rule names each row that breaks it" "\
tools/fixture/form.cpp:12: two objects on one row (Label1, Label2): each object starts a row of its own
tools/fixture/form.cpp:13: 140 columns, over the limit of 100, in Command1
tools/fixture/form.cpp:14: 132 columns, over the limit of 100, in Label3
tools/fixture/form.cpp:18: 111 columns, over the limit of 100, in Command2" "$table_rule"

# Laid out: the objects that broke the rule, and only they, on rows of their
# own within the limit; the one that cannot fit is named and left.
cp tools/fixture/form.cpp "$work/before.cpp"
complaint=$(scripts/lay_out_forms.sh tools/fixture/form.cpp 2>&1 >/dev/null)
[ $? -eq 1 ] || fail "an object that cannot fit gives exit status 1"
expect "an object that cannot fit is named" \
  "tools/fixture/form.cpp:17: Command2 does not fit within 100 columns" "$complaint"
expect "the objects that broke the rule are laid out again, the rest left as they stand" "\
12,14c12,18
<               Label(\"Label1\", \"A, B =\").At(120, 1440), Label(\"Label2\", \"(C\").At(120, 1440),
<               CommandButton(\"Command1\", \"R U N\").At(120, 2280).Size(3015, 615).WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(RunClick),
<               Label(\"Label3\", \"A long caption, so long that it passes the column limit however its calls are packed.\").At(120, 720),
---
>               Label(\"Label1\", \"A, B =\").At(120, 1440),
>               Label(\"Label2\", \"(C\").At(120, 1440),
>               CommandButton(\"Command1\", \"R U N\").At(120, 2280).Size(3015, 615)
>                   .WithFont(MsSansSerif(12, kBold)).TabIndex(6).Click(RunClick),
>               Label(\"Label3\", \"A long caption, so long that it passes the column limit however its \"
>                               \"calls are packed.\")
>                   .At(120, 720)," "$(diff "$work/before.cpp" tools/fixture/form.cpp)"
cp tools/fixture/form.cpp "$work/once.cpp"
scripts/lay_out_forms.sh tools/fixture/form.cpp >/dev/null 2>&1
cmp -s "$work/once.cpp" tools/fixture/form.cpp || fail "a table laid out once is laid out for good"
expect "what is left of the rule is the object that cannot fit" \
  "tools/fixture/form.cpp:22: 111 columns, over the limit of 100, in Command2" \
  "$(LC_ALL=C awk -v mode=check -f scripts/form_tables.awk tools/fixture/form.cpp)"
git checkout -q tools/fixture/form.cpp 2>/dev/null || cp "$work/before.cpp" tools/fixture/form.cpp

# Until the switch is set the rule only counts; then it fails the check.
grep -q '^form_rule=' scripts/format.sh || fail "scripts/format.sh has its form_rule switch"
sed -i 's/^form_rule=.*/form_rule=no/' scripts/format.sh
report=$(scripts/format.sh --check 2>&1)
[ $? -eq 0 ] || fail "the table rule fails the check before it is switched on"$'\n'"$report"
expect "the rule's rows are counted until it is switched on" \
  "form tables: 4 rows off their rule (not yet enforced: form_rule in scripts/format.sh)" \
  "$(grep '^form tables' <<<"$report")"
sed -i 's/^form_rule=.*/form_rule=yes/' scripts/format.sh
report=$(scripts/format.sh --check 2>&1)
[ $? -eq 1 ] || fail "the switched-on rule fails the check"
expect "the switched-on rule names the rows" "$table_rule" "$(grep '^tools/fixture/form.cpp' <<<"$report")"
git checkout -q scripts/format.sh
git rm -qf tools/fixture/form.cpp

# What a contributor has written and not yet added is checked, and named by
# its line with what clang-format would make of it; what .gitignore ignores
# and what lies in a build tree is not.
mkdir -p tools/fixture/out build
printf '// A new file.\nint  Twice(int n){return 2*n;}\n' >tools/fixture/new.cpp
printf 'int  Skipped( ){return 0;}\n' >tools/fixture/table.generated.cpp
printf 'int  Skipped( ){return 0;}\n' >build/moc.cpp
: >tools/fixture/out/CMakeCache.txt
printf 'int  Skipped( ){return 0;}\n' >tools/fixture/out/moc.cpp
report=$(scripts/format.sh --check 2>&1)
[ $? -eq 1 ] || fail "an untracked file that deviates fails the check"
expect "an untracked file is named by its line, with the change" "\
tools/fixture/new.cpp:2: not laid out as .clang-format says:
    -int  Twice(int n){return 2*n;}
    +int Twice(int n) { return 2 * n; }
scripts/format.sh lays them out." "$report"

scripts/format.sh
expect "scripts/format.sh lays out the untracked file" "int Twice(int n) { return 2 * n; }" \
  "$(sed -n 2p tools/fixture/new.cpp)"
expect "and leaves the ignored and the built ones alone" "int  Skipped( ){return 0;}" \
  "$(sort -u tools/fixture/table.generated.cpp build/moc.cpp tools/fixture/out/moc.cpp)"
report=$(scripts/format.sh --check 2>&1)
[ $? -eq 0 ] || fail "the check passes once the files are laid out"$'\n'"$report"
expect "the check counts the files it read" "2 files laid out as .clang-format says" "$report"

[ $failures -eq 0 ] && echo "the style check holds"
exit $((failures > 0))
