#!/bin/sh
# expect: the two builds do not differ in both time zone and locale (tr_TR.UTF-8 is made from the package locales): 1969-12-31 -1200 Thursday against 1970-01-01 +1400 Thursday@ANY@
# no-locale.sh SOURCE: check-reproducible.sh where the second build's locale cannot be made (a
# localedef that makes nothing), so that it falls back to the first build's. The check tests
# that before it reads a byte of either build, so the builds go no further than what they see.
# It works in the current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: no-locale.sh SOURCE" >&2; exit 2; }
mkdir -p bin
printf '#!/bin/sh\nexit 0\n' >bin/localedef
chmod +x bin/localedef
check=$(dirname "$0")/../../check-reproducible.sh
sh "$check" seen first
PATH=$PWD/bin:$PATH sh "$check" seen second
sh "$check" compare first second
