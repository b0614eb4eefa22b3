#!/bin/sh
# check-zip.sh CMAKE ZIP DLL SOURCE VERSION: the release zip holds exactly the four files a
# player gets: the DLL as built, and the sample settings, readme and licence from the
# repository with Windows line ends (the readme with its version filled in, its title
# underlined to its length, in 78 columns). It works in zip-check/ of the current folder.
set -eu
[ $# -eq 5 ] || { echo "usage: check-zip.sh CMAKE ZIP DLL SOURCE VERSION" >&2; exit 2; }
cmake=$1
zip=$2
dll=$3
src=$4
version=$5
work=$PWD/zip-check
rm -rf "$work"
mkdir -p "$work/unpacked"
# Unpacked by a relative name: under a locale that is not UTF-8, cmake -E tar unpacks nothing
# from an absolute path holding a letter beyond ASCII, and says nothing.
cp "$zip" "$work/release.zip"
(cd "$work/unpacked" && "$cmake" -E tar xf ../release.zip)
status=0
bad() {
  echo "$*"
  status=1
}

files=$(cd "$work/unpacked" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = "CampUpkeep.asi LICENSE.txt README.txt maintenance_config.ini " ] ||
  bad "the zip holds: $files"

cmp -s "$dll" "$work/unpacked/CampUpkeep.asi" || bad "CampUpkeep.asi is not the DLL as built"

crlf() { sed 's/$/\r/' "$1"; }
crlf "$src/packaging/maintenance_config.ini" >"$work/ini"
sed "s/@VERSION@/$version/g" "$src/packaging/README.txt" | sed '2d; s/$/\r/' >"$work/readme"
crlf "$src/LICENSE" >"$work/licence"
while read -r mine theirs; do
  cmp -s "$work/$mine" "$work/unpacked/$theirs" ||
    bad "$theirs is not its repository file with CR LF line ends"
done <<'PAIRS'
ini maintenance_config.ini
licence LICENSE.txt
PAIRS
# The readme but for its underline (line 2), which is checked against its title below.
sed 2d "$work/unpacked/README.txt" | cmp -s "$work/readme" - ||
  bad "README.txt is not its repository file with CR LF line ends"
title=$(sed -n 1p "$work/unpacked/README.txt" | tr -d '\r')
underline=$(sed -n 2p "$work/unpacked/README.txt" | tr -d '\r')
[ "$underline" = "$(echo "$title" | sed 's/./=/g')" ] ||
  bad "README.txt's title is not underlined to its length: $underline"

grep -q "version $version" "$work/unpacked/README.txt" || bad "README.txt does not say version $version"
wide=$(tr -d '\r' <"$work/unpacked/README.txt" | awk 'length > 78 {print NR": "$0}')
[ -z "$wide" ] || bad "README.txt lines over 78 columns:
$wide"

# Owners and extended times are the making machine's, which differ from build to build.
extras=$(zipinfo -v "$zip" | grep -c 'length of extra field: *[1-9]' || true)
[ "$extras" = 0 ] ||
  bad "the zip carries extra fields (owners, times) of the machine that made it: $extras"

[ $status = 0 ] && echo "release zip as expected: $files" && rm -rf "$work"
exit $status
