#!/bin/sh
# expect: FAILED: native.catches.plant is not labelled slow, so ./test.sh --quick runs it
# unlabelled-plant.sh CHECK SOURCE: the check on a build tree of two tests, one a planted fault
# that lacks the label slow.
set -eu
mkdir -p tree
printf '%s\n' 'add_test(native.unit true)' 'add_test(native.catches.plant true)' \
  'set_tests_properties(native.unit PROPERTIES LABELS native)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
