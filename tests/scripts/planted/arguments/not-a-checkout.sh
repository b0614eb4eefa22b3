#!/bin/sh
# expect: arguments: git ls-files lists nothing in
# not-a-checkout.sh CHECK SOURCE: the check on a fresh folder in the current one that holds a
# script but is no git checkout of its own: it must fail, rather than pass on no script at all.
set -eu
[ $# -eq 2 ] || { echo "usage: not-a-checkout.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp "$2/build.sh" "$tree/"
sh "$1" "$tree"
