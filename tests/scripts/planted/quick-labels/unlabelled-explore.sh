#!/bin/sh
# expect: FAILED: fuzz.model.explore is not labelled slow, so ./test.sh --quick runs it
# unlabelled-explore.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and a
# fuzzer's exploring run that lacks the label slow.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(fuzz.model.explore true)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
