#!/bin/sh
# expect: run-fuzzer.sh: the seeds folder @CMAKE_BINARY_DIR@/test-folders/fuzz.settings.catches.ctrl-z-row-lost/plant.@ANY@/settings-seeds lacks the rows CtrlZEndsTheFile of @CMAKE_SOURCE_DIR@/tests/settings-cases.txt
# patches: settings-seeds
# The seeds without the row played only under Wine that alone holds a Ctrl-Z. Run by plant.sh
# in its copy, given the seeds.
rm "$1/CtrlZEndsTheFile"
