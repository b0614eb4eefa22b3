#!/bin/sh
# check-dist-folder.sh DIST DLL ZIP: DIST is a whole release folder: it holds exactly
# CampUpkeep.asi, the zip and SHA256SUMS; the sums list and match both; the DLL is the bytes
# DLL, the zip the bytes ZIP, and the DLL in the zip is the same. It unpacks the zip in
# dist-unpacked/ of the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: check-dist-folder.sh DIST DLL ZIP" >&2; exit 2; }
case $1 in /*) dist=$1 ;; *) dist=$PWD/$1 ;; esac  # for the unpacking, in a folder of its own
dll=$2
zip=$3
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
# The names in DIST, sorted, on one line; those but SHA256SUMS.
files=$(find "$dist" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')
others=$(find "$dist" -mindepth 1 -maxdepth 1 ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
  tr '\n' ' ')

zip_name=${zip##*/}
expected=$(printf '%s\n' CampUpkeep.asi SHA256SUMS "$zip_name" | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = "$expected" ] ||
  bad "dist/ holds: $files(expected CampUpkeep.asi, $zip_name and SHA256SUMS)"

if [ -f "$dist/SHA256SUMS" ]; then
  summed=$(LC_ALL=C sed 's/^[0-9a-f]*  //' "$dist/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
  [ "$summed" = "$others" ] || bad "SHA256SUMS lists: $summed(dist/ has: $others)"
  (cd "$dist" && sha256sum --quiet -c SHA256SUMS) || bad "sha256sum -c SHA256SUMS failed"
fi

cmp -s "$dll" "$dist/CampUpkeep.asi" || bad "dist/CampUpkeep.asi is not the DLL this build made"
cmp -s "$zip" "$dist/$zip_name" || bad "dist/$zip_name is not the zip this build made"
unpacked=$PWD/dist-unpacked
rm -rf "$unpacked"  # its own folder, named here
mkdir "$unpacked"
# By a relative name, as check-zip.sh does.
cp "$dist/$zip_name" "$unpacked/release.zip"
(cd "$unpacked" && cmake -E tar xf release.zip) 2>/dev/null || true
cmp -s "$dist/CampUpkeep.asi" "$unpacked/CampUpkeep.asi" ||
  bad "dist/CampUpkeep.asi is not the DLL in the zip"
rm -rf "$unpacked"

passing && echo "dist/ as expected: $files"
