#!/bin/sh
# expect: planted-coverage: cannot read tests/wine/verdict.sh
# unread-source.sh CHECK SOURCE: the check on a checkout of SOURCE's tests/, made in a fresh
# folder in the current one, that has lost a source git still tracks (a file at an old path):
# it must fail, naming it, rather than pass on the reports it could read.
set -eu
[ $# -eq 2 ] || { echo "usage: unread-source.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
(cd "$tree" && git init -q . && git add -A)
rm "$tree/tests/wine/verdict.sh"
sh "$1" "$tree"
