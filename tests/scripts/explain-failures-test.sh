#!/bin/sh
# explain-failures-test.sh SOURCE: a copy of tests/harness/explain-failures.sh, in a git checkout of
# its own, on a table of ctest failure logs: each thing it can say, and where it must say
# nothing.
set -u
[ $# -eq 1 ] || { echo "usage: explain-failures-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/explain-failures.sh
cd "$COPY" || exit 1
log=$SANDBOX/LastTestsFailed.log
# failed tests (NUMBER:NAME, space-separated) | a line the explanation must hold, or none for
# no output at all
while IFS='|' read -r names line; do
  # shellcheck disable=SC2086 # one line for each name
  printf '%s\n' $names >"$log"
  expect 0 "$line" sh tests/harness/explain-failures.sh "$log"
done <<'TABLE'
140:wine.prefix 141:wine.first_charge 150:docs.examples|checks of the DLL and the zip ran, and all of them passed.
140:wine.prefix 141:wine.first_charge 3:sanitize.ChargeTest.Paid 30:release.dist|checks of the DLL and the zip ran, and these of them failed: sanitize.ChargeTest.Paid release.dist
140:wine.prefix|Wine is the cause: it could not create its prefix (see wine.prefix above), so the Wine
140:wine.prefix|tests and the checks of the docs did not run. The native and sanitizer tests and the
140:wine.prefix|Try build/windows/wine-run.sh --init to see Wine's own messages.
141:wine.first_charge 3:ChargeTest.Paid|
140:wine.prefixes|
140:wine.prefix.more 2:Unit.A|
|
TABLE
# A log that is not there (ctest stopped before it wrote one) explains nothing.
expect 0 "" sh tests/harness/explain-failures.sh "$SANDBOX/no such log"
expect 2 "Usage: explain-failures.sh FAILED_LOG" sh tests/harness/explain-failures.sh
expect 2 "Usage: explain-failures.sh FAILED_LOG" sh tests/harness/explain-failures.sh "$log" "$log"
finish "every failure log explained as expected"
