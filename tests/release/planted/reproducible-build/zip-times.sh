#!/bin/sh
# expect: DIFFERENT: CampUpkeep-@PROJECT_VERSION@-win64.zip
# against: the pair's first build
# zip-times.sh vary second FIRST SOURCE: check-reproducible.sh's step vary, on the pair's first
# build FIRST and a second whose touch sets no time, so that its zip's entries keep the time
# they were made at, not the zip script's fixed one, while its DLL stays the same. It works in
# the current folder.
set -eu
[ $# -eq 4 ] || { echo "usage: zip-times.sh vary second FIRST SOURCE" >&2; exit 2; }
mkdir -p bin
printf '#!/bin/sh\nexit 0\n' >bin/touch
chmod +x bin/touch
PATH=$PWD/bin:$PATH sh "$(dirname "$0")/../../check-reproducible.sh" "$@"
