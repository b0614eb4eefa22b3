#!/bin/sh
# expect: FAILED: ctest cannot list the tests of @CMAKE_BINARY_DIR@/test-folders/scripts.quick-labels.catches.no-build/tree: @ANY@
# no-build.sh CHECK SOURCE: the check on a build folder that is not there.
set -eu
rm -rf tree
sh "$1" "$2" "$PWD/tree"
