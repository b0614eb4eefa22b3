#!/bin/sh
# quick-labels-test.sh SOURCE [BUILD]: ./test.sh --quick leaves out the tests labelled slow, and
# the README says that the planted faults (*.catches.*) and the scripts' self-tests (scripts.*)
# are among them. Of all the tests that BUILD (SOURCE/build, where ./test.sh gathers its trees)
# registers, none of these may lack that label; a listing with no test fails too.
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: quick-labels-test.sh SOURCE [BUILD]" >&2
  exit 2
fi
build=${2:-$1/build}
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1"
ctest --test-dir "$build" -N -LE slow >"$SANDBOX/quick.txt" 2>&1 ||
  fail_case "ctest cannot list the tests of $build: $(cat "$SANDBOX/quick.txt")"
LC_ALL=C sed -n 's/^ *Test *#[0-9]*: //p' "$SANDBOX/quick.txt" >"$SANDBOX/names.txt"
[ -s "$SANDBOX/names.txt" ] || fail_case "ctest lists no test in $build that --quick runs"
LC_ALL=C grep -e '\.catches\.' -e '^scripts\.' "$SANDBOX/names.txt" >"$SANDBOX/unlabelled.txt"
while read -r name; do
  fail_case "$name is not labelled slow, so ./test.sh --quick runs it"
done <"$SANDBOX/unlabelled.txt"
finish "--quick leaves out every planted fault and every self-test of the scripts"
