#!/bin/sh
# expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-elsewhere.sh:6: no planted fault of tests/scripts/ holds "@ANY@"
# A check script of tests/scripts/ whose failure only a planted fault of another check (Wine's
# never_yields) proves: planted-coverage-test.sh, given it, must not take that for a proof.
# Never run: it is only read.
bad "$0: the plug-in's script has not given control back"
