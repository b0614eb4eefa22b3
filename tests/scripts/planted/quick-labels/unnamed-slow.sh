#!/bin/sh
# expect: FAILED: wine.scripts.first_charge is labelled slow, so ./test.sh --quick skips it, but README.md's --quick row names no pattern it matches
# unnamed-slow.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and a test
# labelled slow whose name holds a pattern of README.md's --quick row, but not whole.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(wine.scripts.first_charge true)' \
  'set_tests_properties(wine.scripts.first_charge PROPERTIES LABELS slow)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
