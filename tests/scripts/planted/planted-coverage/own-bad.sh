#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/own-bad.sh:5: a function bad of its own: a check reports through tests/harness/report.sh's, which fails it
# A check script with a bad of its own, which prints a failure but need not fail the check:
# planted-coverage-test.sh, given it, must name it. Never run: it is only read.
bad() {
  echo "$*"
}
