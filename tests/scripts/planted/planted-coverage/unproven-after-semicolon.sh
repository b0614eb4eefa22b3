#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-after-semicolon.sh:5: no planted fault of tests/scripts/ holds "@ANY@"
# A check script whose report follows a ";" with no space: planted-coverage-test.sh, given it,
# must read the call all the same, and name the report. Never run: it is only read.
[ -d "$1" ] || exit 2;bad "unproven-after-semicolon.sh: a report that nothing proves, in $1"
