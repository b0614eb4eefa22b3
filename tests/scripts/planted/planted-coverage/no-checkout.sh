#!/bin/sh
# expect: planted-coverage: git ls-files finds no harness source in
# no-checkout.sh CHECK SOURCE: the check on a copy of SOURCE's tests/, made in a fresh folder
# in the current one, that is no git checkout: it must fail, rather than pass on no source.
set -eu
[ $# -eq 2 ] || { echo "usage: no-checkout.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
sh "$1" "$tree"
