#!/bin/sh
# check-dist.sh MAKE_DIST BUILD DLL ZIP: runs the release step MAKE_DIST on a copy of what the
# build in BUILD made, with an older build's zip and DLL and an older release's dist/ left
# beside it, as in a reused folder. dist/ must then be the whole release of this build
# (check-dist-folder.sh). It works in dist-check/ of the current folder.
set -eu
[ $# -eq 4 ] || { echo "usage: check-dist.sh MAKE_DIST BUILD DLL ZIP" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
make_dist=$1
build=$2
dll=$3
zip=$4
work=$PWD/dist-check
rm -rf "$work"  # its own folder, named here
stage=$work/build
dist=$work/dist
mkdir -p "$stage" "$dist"
cp "$build/release-files.txt" "$stage/"
# Every name the list holds, a last one without its line end too, at its path in the stage.
(cd "$build" && tr '\n' '\0' <release-files.txt | xargs -0 cp --parents -t "$stage" --)
dll_folder=$(dirname "$stage/$(sed -n 1p "$build/release-files.txt")")
for old in CampUpkeep.asi CampUpkeep.dll; do
  [ -e "$dll_folder/$old" ] || echo "an older build's DLL" >"$dll_folder/$old"
done
echo "an older release" >"$stage/CampUpkeep-0.0.1-win64.zip"
echo "an older dist" >"$dist/CampUpkeep-0.0.1-win64.zip"
echo "an older dist" >"$dist/CampUpkeep.asi"
(cd "$dist" && sha256sum CampUpkeep.asi CampUpkeep-0.0.1-win64.zip >SHA256SUMS)

# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
sh "$make_dist" "$stage" "$dist" || bad "the release step failed"
(cd "$work" && sh "$here/check-dist-folder.sh" "$dist" "$dll" "$zip") || failed
passing && rm -rf "$work"
