#!/bin/sh
# expect: dist/ holds: CampUpkeep-0.0.1-win64.zip CampUpkeep-@PROJECT_VERSION@-win64.zip CampUpkeep.asi SHA256SUMS (expected CampUpkeep.asi, CampUpkeep-@PROJECT_VERSION@-win64.zip and SHA256SUMS)
# A broken release step for check-dist.sh: it ships every zip in the build folder, an older
# version's too.
set -eu
# Only the names a release holds, and only in the folder check-dist.sh made.
case $2 in */dist-check/dist) ;; *) echo "only for check-dist.sh's own dist-check/dist" >&2; exit 2 ;; esac
rm -f "$2"/CampUpkeep* "$2/SHA256SUMS"
cp "$1/bin/CampUpkeep.asi" "$1"/*.zip "$2/"
(cd "$2" && sha256sum -- * >SHA256SUMS)
