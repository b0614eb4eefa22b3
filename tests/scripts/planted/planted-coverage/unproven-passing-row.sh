#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-passing-row.sh:11: no planted fault of tests/scripts/ holds "@ANY@"
# A self-test whose check's failure only a row of its table holds that passes (exit status 0):
# planted-coverage-test.sh, given it, must not take that for a proof, but name the report.
# Never run: it is only read.
while IFS='|' read -r status line; do
  expect "$status" "$line" sh "$0"
done <<'TABLE'
0|unproven-passing-row.sh: a failure that only a passing row holds
TABLE
bad "unproven-passing-row.sh: a failure that only a passing row holds"
