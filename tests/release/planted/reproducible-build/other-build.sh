#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# against: the pair's first build
# other-build.sh vary second FIRST SOURCE: check-reproducible.sh's step vary, on the pair's
# first build FIRST and a second that is not the same (a debug build). It works in the current
# folder.
set -eu
[ $# -eq 4 ] || { echo "usage: other-build.sh vary second FIRST SOURCE" >&2; exit 2; }
sh "$(dirname "$0")/../../check-reproducible.sh" "$@" -DCMAKE_BUILD_TYPE=Debug
