#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-after-quoted.sh:7: no planted fault of tests/scripts/ holds "@ANY@"
# A check script whose report follows a << in a string in double quotes, which starts no
# here-document: planted-coverage-test.sh, given it, must still read the report, and name it.
# Never run: it is only read.
rows=$(sed -n "/<<'TABLE'\$/,/^TABLE\$/p" "$1")
bad "unproven-after-quoted.sh: a report that nothing proves, after the rows $rows"
