#!/bin/sh
# expect: FAILED: ctest cannot list the tests of
# no-build.sh CHECK SOURCE: the check on a build folder that is not there.
set -eu
rm -rf tree
sh "$1" "$2" "$PWD/tree"
