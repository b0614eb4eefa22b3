#!/bin/sh
# expect: en_US.UTF-8: sort orders B a i I as a B i I, not as B I a i: it is not that locale
# not-that-locale.sh CHECK SOURCE: the check, copied into the current folder with SOURCE's
# tests/, whose table says en_US.UTF-8 sorts as C does: a locale that did not take hold (a
# fallback to C, a LOCPATH that hides it) would check nothing, so a row that sorts otherwise than
# it says must fail.
set -eu
[ $# -eq 2 ] || { echo "usage: not-that-locale.sh CHECK SOURCE" >&2; exit 2; }
rm -rf tree  # its own folder, named here
mkdir tree
cp -R "$2/tests" tree/
sed 's/^en_US\.UTF-8|.*/en_US.UTF-8|B I a i/' "$1" >tree/tests/scripts/locales-test.sh
cmp -s "$1" tree/tests/scripts/locales-test.sh && { echo "the fixture changed nothing"; exit 0; }
status=0
sh tree/tests/scripts/locales-test.sh tree || status=$?
rm -rf tree
exit $status
