#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-passing-case.sh:7: no planted fault of tests/scripts/ holds "@ANY@"
# A self-test whose check's failure only a case that passes holds (exit status 0):
# planted-coverage-test.sh, given it, must not take that for a proof, but name the report.
# Never run: it is only read.
expect 0 "unproven-passing-case.sh: a failure that only a passing case holds" sh "$0"
bad "unproven-passing-case.sh: a failure that only a passing case holds"
