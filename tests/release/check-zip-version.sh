#!/bin/sh
# check-zip-version.sh CMAKE DLL SOURCE VERSION: makes the release zip for another VERSION with
# the zip script, given a relative OUT.zip as a modder may, and checks it as the real one is
# checked: a title of another length must get an underline of its length. It works in
# zip-version/ of the current folder.
set -eu
[ $# -eq 4 ] || { echo "usage: check-zip-version.sh CMAKE DLL SOURCE VERSION" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$PWD/zip-version
rm -rf "$work"
mkdir -p "$work"
cd "$work"
SOURCE_DIR=$3 sh "$3/packaging/make-zip.sh" "CampUpkeep-$4-win64.zip" "$2" "$4"
sh "$here/check-zip.sh" "$1" "$work/CampUpkeep-$4-win64.zip" "$2" "$3" "$4"
