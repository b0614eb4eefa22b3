#!/bin/sh
# check-zip.sh CMAKE ZIP DLL SOURCE VERSION: the release zip holds exactly the four files a
# player gets: the DLL as built, and the sample settings, readme and licence from the
# repository with Windows line ends (the readme with its version filled in, its title
# underlined to its length, in 78 columns), the readme and licence by the plug-in's name, so
# that extracted into the game folder they overwrite no other mod's; and every file that a
# readme tells the player of is in it. It works in zip-check/ of the current folder.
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
# Unpacked by a relative name: under a locale that is not UTF-8, cmake -E tar reads its standard
# input in place of an absolute path holding a letter beyond ASCII.
cp "$zip" "$work/release.zip"
(cd "$work/unpacked" && "$cmake" -E tar xf ../release.zip)
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"

files=$(cd "$work/unpacked" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$files" = \
  "CampUpkeep-LICENSE.txt CampUpkeep-README.txt CampUpkeep.asi maintenance_config.ini " ] ||
  bad "the zip holds: ${files% }"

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
licence CampUpkeep-LICENSE.txt
PAIRS
# The readme but for its underline (line 2), which is checked against its title below.
theirs=$work/unpacked/CampUpkeep-README.txt
sed 2d "$theirs" | cmp -s "$work/readme" - ||
  bad "CampUpkeep-README.txt is not its repository file with CR LF line ends"
title=$(sed -n 1p "$theirs" | tr -d '\r')
underline=$(sed -n 2p "$theirs" | tr -d '\r')
[ "$underline" = "$(echo "$title" | sed 's/./=/g')" ] ||
  bad "CampUpkeep-README.txt's title is not underlined to its length: $underline"

printf '%s\n' "$title" | holds_line "@ANY@ version $version" ||
  bad "CampUpkeep-README.txt does not say version $version"
wide=$(tr -d '\r' <"$theirs" | awk 'length > 78 {print NR": "$0}')
[ -z "$wide" ] || bad "CampUpkeep-README.txt lines over 78 columns:
$wide"

# Every file name that the player's part of a readme gives (all of the zip's readme, README.md's
# up to its part for modders) is one the zip holds, or the host's own DLL, as the host's import
# definitions name it: what the player is told to copy, edit or delete is there.
host=$(LC_ALL=C sed -n 's/^LIBRARY  *\([^ ]*\).*/\1/p' "$src/host/ScriptHookRDR2.def" | tr -d '\r')
for readme in README.md packaging/README.txt; do
  names=$(awk '/^## For modders/ { exit } { print }' "$src/$readme" |
    LC_ALL=C tr -c 'A-Za-z0-9_.-' '\n' | LC_ALL=C sed 's/\.*$//' |
    LC_ALL=C grep -E '^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*\.[A-Za-z][A-Za-z0-9]*$' | LC_ALL=C sort -u)
  [ -n "$names" ] || bad "$readme names no file for the player"
  for name in $names; do
    case " $files$host " in
      *" $name "*) ;;
      *) bad "$readme names $name, which the zip does not hold" ;;
    esac
  done
done

# Owners and extended times are the making machine's, which differ from build to build.
extras=$(zipinfo -v "$zip" | LC_ALL=C grep -c 'length of extra field: *[1-9]' || true)
[ "$extras" = 0 ] ||
  bad "the zip carries extra fields (owners, times) of the machine that made it: $extras"

passing && echo "release zip as expected: $files" && rm -rf "$work"
