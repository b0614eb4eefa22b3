#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# other-build.sh SOURCE: check-reproducible.sh with a second build that is not the same (a debug
# build). It works in the current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: other-build.sh SOURCE" >&2; exit 2; }
sh "$(dirname "$0")/../../check-reproducible.sh" "$1" -DCMAKE_BUILD_TYPE=Debug
