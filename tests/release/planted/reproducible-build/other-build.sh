#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# against: the pair's first build
# other-build.sh SOURCE FIRST: check-reproducible.sh on the pair's first build FIRST and a
# second that is not the same (a debug build). It works in the current folder.
set -eu
[ $# -eq 2 ] || { echo "usage: other-build.sh SOURCE FIRST" >&2; exit 2; }
check=$(dirname "$0")/../../check-reproducible.sh
sh "$check" build second "$1" -DCMAKE_BUILD_TYPE=Debug
sh "$check" compare "$2" second
