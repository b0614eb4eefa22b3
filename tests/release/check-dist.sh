#!/bin/sh
# check-dist.sh MAKE_DIST BUILD DLL ZIP: runs the release step MAKE_DIST on a copy of what the
# build in BUILD made, with an older build's zip and DLL and an older release's dist/ left beside
# it, as in a reused folder. It works in dist-check/ of the current folder. dist/ must then hold exactly CampUpkeep.asi, the zip and SHA256SUMS; the
# sums must list and match both; the DLL must be the bytes built (DLL) and those in the zip.
set -eu
[ $# -eq 4 ] || { echo "usage: check-dist.sh MAKE_DIST BUILD DLL ZIP" >&2; exit 2; }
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
while IFS= read -r file; do
  mkdir -p "$(dirname "$stage/$file")"
  cp "$build/$file" "$stage/$file"
done <"$build/release-files.txt"
dll_folder=$(dirname "$stage/$(sed -n 1p "$build/release-files.txt")")
for old in CampUpkeep.asi CampUpkeep.dll; do
  [ -e "$dll_folder/$old" ] || echo "an older build's DLL" >"$dll_folder/$old"
done
echo "an older release" >"$stage/CampUpkeep-0.0.1-win64.zip"
echo "an older dist" >"$dist/CampUpkeep-0.0.1-win64.zip"
echo "an older dist" >"$dist/CampUpkeep.asi"
(cd "$dist" && sha256sum CampUpkeep.asi CampUpkeep-0.0.1-win64.zip >SHA256SUMS)

status=0
bad() {
  echo "$*"
  status=1
}
sh "$make_dist" "$stage" "$dist" || bad "the release step failed"

zip_name=${zip##*/}
files=$(cd "$dist" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = "$(printf '%s\n' CampUpkeep.asi SHA256SUMS "$zip_name" | LC_ALL=C sort | tr '\n' ' ')" ] ||
  bad "dist/ holds: $files(expected CampUpkeep.asi, $zip_name and SHA256SUMS)"

if [ -f "$dist/SHA256SUMS" ]; then
  summed=$(awk '{print $2}' "$dist/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
  others=$(cd "$dist" && ls -A | grep -vx SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')
  [ "$summed" = "$others" ] || bad "SHA256SUMS lists: $summed(dist/ has: $others)"
  (cd "$dist" && sha256sum --quiet -c SHA256SUMS) || bad "sha256sum -c SHA256SUMS failed"
fi

cmp -s "$dll" "$dist/CampUpkeep.asi" || bad "dist/CampUpkeep.asi is not the DLL this build made"
cmp -s "$zip" "$dist/$zip_name" || bad "dist/$zip_name is not the zip this build made"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$dist/$zip_name") 2>/dev/null || true
cmp -s "$dist/CampUpkeep.asi" "$work/unpacked/CampUpkeep.asi" ||
  bad "dist/CampUpkeep.asi is not the DLL in the zip"

[ $status = 0 ] && echo "dist/ as expected: $files" && rm -rf "$work"
exit $status
