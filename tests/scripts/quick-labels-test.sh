#!/bin/sh
# quick-labels-test.sh SOURCE [BUILD]: ./test.sh --quick leaves out exactly what README.md's
# --quick row says, and its --help names the same patterns. It takes the label from SOURCE's
# test.sh (quick_label=LABEL, which its -LE and -L use), and from the row the same label and the
# patterns of the tests it names, in backticks; then what --quick leaves out, from ctest's own
# listing: all that BUILD registers, less what -LE LABEL lists. BUILD is by default build/ beside
# this script's own tests/, where ./test.sh gathers its trees, so that a copy of the source is
# judged by this one's build. Each test left out must match a pattern of the row (whole), each
# pattern a test left out, and no pattern a test that --quick runs; a listing with no test, a row
# or a label it cannot find, fails too.
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: quick-labels-test.sh SOURCE [BUILD]" >&2
  exit 2
fi
src=$1
build=${2:-$(dirname "$0")/../../build}
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$src/tests/scripts/cases.sh"
sandbox "$src"
# The patterns are words, never file names.
set -f
label=$(LC_ALL=C sed -n 's/^quick_label=\([A-Za-z0-9_.-]*\)$/\1/p' "$src/test.sh")
[ -n "$label" ] ||
  { fail_case "test.sh sets no quick_label=LABEL, the label of what --quick leaves out"; exit; }
tick=$(printf '\140')  # a backtick, which the row puts round its words
row=$(LC_ALL=C sed -n "s/^| $tick\.\/test\.sh --quick$tick | \(.*\) |\$/\1/p" "$src/README.md")
[ -n "$row" ] ||
  { fail_case "README.md has no row | $tick./test.sh --quick$tick | WHAT IT DOES |"; exit; }
# The row's words in backticks: the label, then the patterns.
words=$(printf '%s\n' "$row" | LC_ALL=C grep -o "${tick}[^${tick}]*${tick}" | tr -d "$tick")
said=$(printf '%s\n' "$words" | sed -n 1p)
patterns=$(printf '%s\n' "$words" | sed 1d)
[ "$said" = "$label" ] || {
  fail_case "README.md's --quick row skips the tests labelled $said, test.sh's --quick those" \
    "labelled $label"
  exit
}

# test.sh --help says the same: the patterns in parentheses of its text on --quick.
help=$(LC_ALL=C sed -n '/^  --quick /,/^  -R /p' "$src/test.sh" | sed '$d' | tr '\n' ' ' |
  LC_ALL=C grep -o '([^()]*)' | tr -d '()')
[ "$(printf '%s\n' "$help" | LC_ALL=C sort)" = "$(printf '%s\n' "$patterns" | LC_ALL=C sort)" ] ||
  fail_case "test.sh --help's --quick text names $(printf '%s' "$help" | tr '\n' ' '), README.md's" \
    "--quick row $(printf '%s' "$patterns" | tr '\n' ' ')"

names() {  # OUTPUT: the names of the tests that ctest lists in it, sorted
  LC_ALL=C sed -n 's/^ *Test *#[0-9]*: //p' "$1" | LC_ALL=C sort
}
for listing in all quick; do
  set --
  [ $listing = all ] || set -- -LE "$label"
  ctest --test-dir "$build" -N "$@" >"$SANDBOX/$listing.txt" 2>&1 ||
    { fail_case "ctest cannot list the tests of $build: $(cat "$SANDBOX/$listing.txt")"; exit; }
  names "$SANDBOX/$listing.txt" >"$SANDBOX/$listing"
done
[ -s "$SANDBOX/quick" ] ||
  { fail_case "ctest lists no test that ./test.sh --quick runs, in $build"; exit; }
LC_ALL=C comm -23 "$SANDBOX/all" "$SANDBOX/quick" >"$SANDBOX/skipped"

matches() {  # NAME PATTERN: whether PATTERN, a pattern of the row, matches NAME whole
  # shellcheck disable=SC2254 # the row's patterns are patterns
  case $1 in $2) return 0 ;; esac
  return 1
}
named() {  # NAME: whether a pattern of the row matches it
  for pattern in $patterns; do
    matches "$1" "$pattern" && return 0
  done
  return 1
}
while IFS= read -r name; do
  named "$name" || fail_case "$name is labelled $label, so ./test.sh --quick skips it, but" \
    "README.md's --quick row names no pattern it matches"
done <"$SANDBOX/skipped"
while IFS= read -r name; do
  named "$name" && fail_case "$name is not labelled $label, so ./test.sh --quick runs it"
done <"$SANDBOX/quick"
for pattern in $patterns; do
  while IFS= read -r name; do
    matches "$name" "$pattern" && continue 2
  done <"$SANDBOX/skipped"
  fail_case "README.md's --quick row names $pattern, which matches no test that" \
    "./test.sh --quick skips"
done
skipped=$(grep -c . "$SANDBOX/skipped")
finish "--quick skips the $skipped tests that README.md's --quick row names, and runs the rest"
