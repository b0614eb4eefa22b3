#!/bin/sh
# expect: SHA256SUMS lists: CampUpkeep.asi (dist/ has: CampUpkeep-@PROJECT_VERSION@-win64.zip CampUpkeep.asi )
# A broken release step for check-dist.sh: SHA256SUMS covers the DLL only.
set -eu
# Only the names a release holds, and only in the folder check-dist.sh made.
case $2 in */dist-check/dist) ;; *) echo "only for check-dist.sh's own dist-check/dist" >&2; exit 2 ;; esac
rm -f "$2"/CampUpkeep* "$2/SHA256SUMS"
cp "$1/bin/CampUpkeep.asi" "$1/$(sed -n 2p "$1/release-files.txt")" "$2/"
(cd "$2" && sha256sum CampUpkeep.asi >SHA256SUMS)
