#!/bin/sh
# expect: arguments: no script in
# no-scripts.sh CHECK SOURCE: the check on a git checkout, made in a fresh folder in the current
# one, that holds no script: it must fail, rather than pass on nothing checked.
set -eu
[ $# -eq 2 ] || { echo "usage: no-scripts.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp "$2/README.md" "$tree/"
(cd "$tree" && git init -q . && git add -A)
sh "$1" "$tree"
