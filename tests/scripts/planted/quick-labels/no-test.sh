#!/bin/sh
# expect: FAILED: ctest lists no test that ./test.sh --quick runs, in @CMAKE_BINARY_DIR@/test-folders/scripts.quick-labels.catches.no-test/tree
# no-test.sh CHECK SOURCE: the check on a build tree that registers no test.
set -eu
rm -rf tree && mkdir tree && : >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
