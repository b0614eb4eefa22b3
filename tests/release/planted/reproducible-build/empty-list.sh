#!/bin/sh
# expect: release-files.txt names no file to compare
# empty-list.sh SOURCE: check-reproducible.sh on two builds of a copy of SOURCE whose build
# lists no file it ships (each build makes its own list): it must fail, not pass having
# compared nothing. It works in the current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: empty-list.sh SOURCE" >&2; exit 2; }
rm -rf source
mkdir source
(cd "$1" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C source
sed -i 's|^\( *CONTENT \)".*")$|\1"")|' source/cmake/release-zip.cmake
grep -qxF '     CONTENT "")' source/cmake/release-zip.cmake
check=$(dirname "$0")/../../check-reproducible.sh
sh "$check" build first "$PWD/source"
sh "$check" build second "$PWD/source"
sh "$check" compare first second
