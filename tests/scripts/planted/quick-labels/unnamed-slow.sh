#!/bin/sh
# expect: FAILED: wine.first_charge.again is labelled slow, so ./test.sh --quick skips it, but README.md's --quick row names no pattern it matches
# unnamed-slow.sh CHECK SOURCE: the check on the tests that SOURCE's build registers and a test
# labelled slow that README.md's --quick row does not name.
set -eu
rm -rf tree && mkdir tree && ln -s "$2/build" tree/all
printf '%s\n' 'subdirs(all)' 'add_test(wine.first_charge.again true)' \
  'set_tests_properties(wine.first_charge.again PROPERTIES LABELS slow)' >tree/CTestTestfile.cmake
sh "$1" "$2" "$PWD/tree"
