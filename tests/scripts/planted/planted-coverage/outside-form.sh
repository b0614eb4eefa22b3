#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/outside-form.sh:6: a failure reported outside tests/harness/report.sh: "is no file" (bad TEXT; exit, which fails the check)
# A check script that prints its failure and exits 1 by hand, where a fault that dropped the
# exit would leave the failure printed and the check passed: planted-coverage-test.sh, given it,
# must name it. Never run: it is only read.
[ -f "$1" ] || { echo "outside-form.sh: $1 is no file"; exit 1; }
