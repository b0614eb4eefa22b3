#!/bin/sh
# expect: FAILED: release.reproducible-build.third is not labelled slow, so ./test.sh --quick runs it
# unlabelled-reproducible.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and
# a step of the reproducible-build check that lacks the label slow.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(release.reproducible-build.third true)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
