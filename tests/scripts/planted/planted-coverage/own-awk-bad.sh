#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/own-awk-bad.sh:6: a function bad of its own: a check reports through tests/harness/report.sh's, which fails it
# A check script whose awk has a bad of its own, which prints a failure that the check never
# fails on: planted-coverage-test.sh, given it, must name it. Never run: it is only read.
awk '
  function bad(text) { print "own-awk-bad.sh: " text; failed = 1 }
  !NF { bad("line " FNR " is empty") }' "$1"
