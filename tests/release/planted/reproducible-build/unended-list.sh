#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# unended-list.sh SOURCE: time-zone.sh (beside it) on a copy of SOURCE whose build lists only the
# DLL, on a line without its line end: the check must still compare it. It works in the current
# folder.
set -eu
[ $# -eq 1 ] || { echo "usage: unended-list.sh SOURCE" >&2; exit 2; }
rm -rf source
mkdir source
(cd "$1" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C source
sed -i 's|\\n[$]{CAMP_ZIP}\\n")$|")|' source/cmake/release-zip.cmake
grep -q 'BINARY_DIR}>")$' source/cmake/release-zip.cmake
exec sh "$(dirname "$0")/time-zone.sh" "$PWD/source"
