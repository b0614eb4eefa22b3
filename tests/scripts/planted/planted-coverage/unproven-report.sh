#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-report.sh:5: no planted fault of tests/scripts/ holds "@ANY@"
# A check script with a failure that no planted fault proves: planted-coverage-test.sh, given
# it, must name the report and where it is. Never run: it is only read.
bad "a report of $0 that nothing proves"
