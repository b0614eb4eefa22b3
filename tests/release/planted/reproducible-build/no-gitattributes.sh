#!/bin/sh
# expect: the second build failed (its output is above): @CMAKE_BINARY_DIR@/test-folders/release.reproducible-build.catches.no-gitattributes/second/camp (copy) 'x' & $HOME é ı
# against: the pair's first build
# no-gitattributes.sh SOURCE FIRST: check-reproducible.sh on the pair's first build FIRST and a
# second from a copy of SOURCE without its .gitattributes, which Git for Windows then checks out
# with CR LF line ends, so that its scripts cannot run. It works in the current folder.
set -eu
[ $# -eq 2 ] || { echo "usage: no-gitattributes.sh SOURCE FIRST" >&2; exit 2; }
rm -rf source
mkdir source
(cd "$1" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C source
rm source/.gitattributes
check=$(dirname "$0")/../../check-reproducible.sh
sh "$check" build second "$PWD/source"
sh "$check" compare "$2" second
