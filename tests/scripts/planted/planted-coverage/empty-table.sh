#!/bin/sh
# expect: planted-coverage: tests/wine/malformed.txt yields no expected message
# empty-table.sh CHECK SOURCE: the check on a checkout of SOURCE's tests/, made in a fresh
# folder in the current one, whose table of malformed scenario lines has lost its rows: it must
# fail, rather than take no expected message from it.
set -eu
[ $# -eq 2 ] || { echo "usage: empty-table.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
(cd "$tree" && git init -q . && git add -A)
sed -i '/^#/!d' "$tree/tests/wine/malformed.txt"
sh "$1" "$tree"
