#!/bin/sh
# expect: dist/ holds: CampUpkeep-0.0.1-win64.zip CampUpkeep-@PROJECT_VERSION@-win64.zip CampUpkeep.asi SHA256SUMS (expected CampUpkeep.asi, CampUpkeep-@PROJECT_VERSION@-win64.zip and SHA256SUMS)
# A broken release step for check-dist.sh: it adds to dist/ rather than making it afresh.
set -eu
mkdir -p "$2"
cp "$1/bin/CampUpkeep.asi" "$1/$(sed -n 2p "$1/release-files.txt")" "$2/"
(cd "$2" && sha256sum CampUpkeep.asi CampUpkeep-*[[:digit:]]-win64.zip >SHA256SUMS)
