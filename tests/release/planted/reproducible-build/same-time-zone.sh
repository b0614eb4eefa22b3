#!/bin/sh
# expect: the two builds do not differ in both time zone and locale (tr_TR.UTF-8 is made from the package locales): 1970-01-01 +0000 Thursday against 1970-01-01 +0000 Perşembe@ANY@
# same-time-zone.sh SOURCE: check-reproducible.sh where both builds' date takes UTC, whatever
# time zone it is given, so that the builds differ in their locale alone. As in no-locale.sh,
# the builds go no further than what they see. It works in the current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: same-time-zone.sh SOURCE" >&2; exit 2; }
mkdir -p bin
printf '#!/bin/sh\nTZ=UTC exec %s "$@"\n' "$(command -v date)" >bin/date
chmod +x bin/date
check=$(dirname "$0")/../../check-reproducible.sh
PATH=$PWD/bin:$PATH sh "$check" seen first
PATH=$PWD/bin:$PATH sh "$check" seen second
sh "$check" compare first second
