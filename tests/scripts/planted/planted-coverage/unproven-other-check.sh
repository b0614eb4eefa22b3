#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-other-check.sh:7: only the planted faults or cases of other checks (tests/scripts/planted/arguments) hold "@ANY@": a report is proven by one of its own check
# A check script of tests/scripts/ whose report only a planted fault of another check of its
# tier holds (the arguments check's unlisted-script.sh): planted-coverage-test.sh, given it,
# must not take that for a proof, but name the report and the check that holds it. Never run:
# it is only read. Its expect line quotes the report only in part, as a message is a proof too.
bad "new-check.sh has no row: add its --help and a wrong argument, or why it takes none"
