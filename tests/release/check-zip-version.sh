#!/bin/sh
# check-zip-version.sh CMAKE DLL SOURCE VERSION...: makes the release zip for each VERSION, each
# of another length than the real one, with the zip script, given a relative OUT.zip as a modder
# may, and checks it as the real one is checked: a title of another length must get an underline
# of its length. It works in zip-version/ of the current folder.
set -eu
[ $# -ge 4 ] || { echo "usage: check-zip-version.sh CMAKE DLL SOURCE VERSION..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1
dll=$2
src=$3
shift 3
work=$PWD/zip-version
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
for version; do
  echo "version $version:"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" &&
    SOURCE_DIR=$src sh "$src/packaging/make-zip.sh" "CampUpkeep-$version-win64.zip" "$dll" \
      "$version" &&
    sh "$here/check-zip.sh" "$cmake" "$work/CampUpkeep-$version-win64.zip" "$dll" "$src" \
      "$version") || failed
done
