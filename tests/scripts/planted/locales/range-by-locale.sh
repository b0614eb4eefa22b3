#!/bin/sh
# expect: exit status 0, expected 1 and the line: check-complete: tests/native/b_test.cpp calls for the test Init.Hidden, which tests/run-holds.txt does not list
# range-by-locale.sh CHECK SOURCE: the check on a copy of SOURCE's tests/, made in the current
# folder, whose check-complete.sh finds the native tests' names with [A-Za-z0-9_] in the
# caller's locale: in tr_TR.UTF-8 that holds no i or I, and a test named so goes unseen.
set -eu
[ $# -eq 2 ] || { echo "usage: range-by-locale.sh CHECK SOURCE" >&2; exit 2; }
rm -rf tree  # its own folder, named here
mkdir tree
cp -R "$2/tests" tree/
sed -i 's/LC_ALL=C grep -oE /grep -oE /' tree/tests/harness/check-complete.sh
cmp -s "$2/tests/harness/check-complete.sh" tree/tests/harness/check-complete.sh &&
  { echo "the fixture changed nothing"; exit 0; }
status=0
sh "$1" tree || status=$?
rm -rf tree
exit $status
