#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# locale.sh SOURCE: check-reproducible.sh on a copy of SOURCE whose build puts a day's name, in
# UTC and in the locale's own words, into the DLL's resources (time-zone.sh, beside it).
set -eu
[ $# -eq 1 ] || { echo "usage: locale.sh SOURCE" >&2; exit 2; }
exec sh "$(dirname "$0")/time-zone.sh" "$1" date -u -d @0 +%A
