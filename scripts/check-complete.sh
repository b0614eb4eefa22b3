#!/bin/sh
# check-complete.sh [--listed-only] SOURCE EXPECTED JUNIT: after ctest, proof that the run held
# all it must. EXPECTED has a line "# tree NAME" for each build tree, each followed by the tests
# that tree lists; JUNIT is ctest's --output-junit of the run. Some test must be listed, each
# tree must list one, and each listed test must have run and passed. Unless --listed-only, so
# must the tests that the source tree itself calls for, whatever CMake listed: wine.NAME for
# each tests/wine/scenarios/NAME.txt, a test ending in .catches.NAME for each
# tests/*/fixtures/NAME.sh or NAME.txt, and fuzz.NAME for each tests/fuzz/NAME_fuzz.cpp.
set -eu
listed_only=no
[ "${1:-}" = --listed-only ] && listed_only=yes && shift
if [ $# -ne 3 ] || [ ! -d "$1" ] || [ ! -f "$2" ]; then
  echo "usage: check-complete.sh [--listed-only] SOURCE EXPECTED JUNIT" >&2
  exit 2
fi
src=$1
expected=$2
junit=$3
status=0
missing() {
  echo "check-complete: $*"
  status=1
}

# The names of the tests that ran and passed, one a line.
passed=$(cat "$junit" 2>/dev/null |
  sed -n 's/.*<testcase name="\([^"]*\)".* status="run".*/\1/p' | LC_ALL=C sort -u)
is_passed() { printf '%s\n' "$passed" | grep -qxF -- "$1"; }

# With a filter (--listed-only) a tree may rightly list none.
if [ $listed_only = no ]; then
  awk 'function empty() { if (tree != "" && !count) { print "check-complete: the " tree \
         " tree lists no tests"; bad = 1 } }
       /^# tree / { empty(); tree = $3; count = 0; next }
       NF { count++ }
       END { empty(); exit bad }' "$expected" || status=1
fi
grep -v '^# tree ' "$expected" | grep . >/dev/null || missing "no test was listed at all"

while IFS= read -r name; do
  case $name in '# tree '* | '') continue ;; esac
  is_passed "$name" || missing "$name did not run and pass"
done <"$expected"

if [ $listed_only = no ]; then
  for file in "$src"/tests/wine/scenarios/*.txt; do
    [ -e "$file" ] || continue
    name=wine.$(basename "$file" .txt)
    is_passed "$name" || missing "$name, for ${file#"$src"/}, did not run and pass"
  done
  for file in "$src"/tests/*/fixtures/*.sh "$src"/tests/*/fixtures/*.txt; do
    [ -e "$file" ] || continue
    base=$(basename "$file"); base=${base%.*}
    printf '%s\n' "$passed" | grep -q "\.catches\.$base\$" ||
      missing "no passed test *.catches.$base, for the planted fault ${file#"$src"/}"
  done
  for file in "$src"/tests/fuzz/*_fuzz.cpp; do
    [ -e "$file" ] || continue
    name=fuzz.$(basename "$file" _fuzz.cpp)
    is_passed "$name" || missing "$name, for ${file#"$src"/}, did not run and pass"
  done
fi
[ $status = 0 ] && echo "check-complete: all $(printf '%s\n' "$passed" | grep -c .) tests that" \
  "the run must hold ran and passed"
exit $status
