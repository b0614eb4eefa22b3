#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-bad-in-text.sh:6: no planted fault of tests/scripts/ holds "@ANY@"
# A check script whose report holds the word bad, and after it a text that a case of the
# completeness check's self-test proves: planted-coverage-test.sh, given it, must take the text
# from the bad that calls, the first, and name the report. Never run: it is only read.
bad "unproven-bad-in-text.sh: bad check-complete: tests/run-holds.txt lists no test"
