#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-prefixed.sh:7: no planted fault of tests/scripts/ holds "@ANY@"
# A check script whose report has the prefix of another check's, which many a planted fault and
# case holds, and a part of its own that none holds: planted-coverage-test.sh, given it, must
# look for that part, shorter than the prefix, and name the report. Never run: it is only read.
table=$1
bad "check-complete: $table: its rows gone"
