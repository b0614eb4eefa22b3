#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/outside-printf.sh:6: a failure reported outside tests/harness/report.sh: "is no file" (bad TEXT; exit, which fails the check)
# A check script that prints its failure with printf and exits 1 by hand:
# planted-coverage-test.sh, given it, must name it, as it does one that echoes (outside-form.sh).
# Never run: it is only read.
[ -f "$1" ] || { printf '%s is no file\n' "$1"; exit 1; }
