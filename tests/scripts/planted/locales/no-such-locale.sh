#!/bin/sh
# expect: xx_XX.UTF-8: cannot make the locale xx_XX.UTF-8 with localedef
# no-such-locale.sh CHECK SOURCE: the check, copied into the current folder with SOURCE's
# tests/, whose table names a locale that localedef cannot make: it must fail, not skip it.
set -eu
[ $# -eq 2 ] || { echo "usage: no-such-locale.sh CHECK SOURCE" >&2; exit 2; }
rm -rf tree  # its own folder, named here
mkdir tree
cp -R "$2/tests" tree/
sed 's/^tr_TR\.UTF-8|/xx_XX.UTF-8|/' "$1" >tree/tests/scripts/locales-test.sh
cmp -s "$1" tree/tests/scripts/locales-test.sh && { echo "the fixture changed nothing"; exit 0; }
status=0
sh tree/tests/scripts/locales-test.sh tree || status=$?
rm -rf tree
exit $status
