#!/bin/sh
# expect: FAILED: scripts.new is not labelled slow, so ./test.sh --quick runs it
# unlabelled-self-test.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and a
# self-test of the scripts that lacks the label slow.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(scripts.new true)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
