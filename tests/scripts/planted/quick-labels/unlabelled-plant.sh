#!/bin/sh
# expect: FAILED: native.catches.plant is not labelled slow, so ./test.sh --quick runs it
# unlabelled-plant.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and a
# planted fault that lacks the label slow.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(native.catches.plant true)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
