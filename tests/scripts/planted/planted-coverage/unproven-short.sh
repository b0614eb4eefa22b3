#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-short.sh:5: a failure report whose fixed text ("bad at") is too short to look for
# A check script whose failure report has too little fixed text to look for, which some message
# or other would hold: planted-coverage-test.sh, given it, must refuse it. Never run.
bad "bad at $0"
