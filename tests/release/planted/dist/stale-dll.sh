#!/bin/sh
# expect: dist/CampUpkeep.asi is not the DLL this build made
# A broken release step for check-dist.sh: it ships a DLL that an older build left behind.
set -eu
# Only the names a release holds, and only in the folder check-dist.sh made.
case $2 in */dist-check/dist) ;; *) echo "only for check-dist.sh's own dist-check/dist" >&2; exit 2 ;; esac
rm -f "$2"/CampUpkeep* "$2/SHA256SUMS"
cp "$1/bin/CampUpkeep.dll" "$2/CampUpkeep.asi"
cp "$1/$(sed -n 2p "$1/release-files.txt")" "$2/"
(cd "$2" && sha256sum -- * >SHA256SUMS)
