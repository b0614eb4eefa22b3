#!/bin/sh
# expect: dist/CampUpkeep-@PROJECT_VERSION@-win64.zip is not the zip this build made
# A broken release step for check-dist.sh: it ships, under this version's name, the zip that an
# older build left behind.
set -eu
# Only the names a release holds, and only in the folder check-dist.sh made.
case $2 in */dist-check/dist) ;; *) echo "only for check-dist.sh's own dist-check/dist" >&2; exit 2 ;; esac
rm -f "$2"/CampUpkeep* "$2/SHA256SUMS"
cp "$1/$(sed -n 1p "$1/release-files.txt")" "$2/CampUpkeep.asi"
zip=$(sed -n 2p "$1/release-files.txt")
cp "$1/CampUpkeep-0.0.1-win64.zip" "$2/${zip##*/}"
(cd "$2" && sha256sum -- * >SHA256SUMS)
