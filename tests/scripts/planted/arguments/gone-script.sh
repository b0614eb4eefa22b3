#!/bin/sh
# expect: arguments: a row for tests/wine/malformed.sh, which is no script of the checkout: drop its rows
# gone-script.sh CHECK SOURCE: the check on a checkout of SOURCE's files, made in a fresh
# folder in the current one, without a script that rows of its table name.
set -eu
[ $# -eq 2 ] || { echo "usage: gone-script.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
(cd "$2" && git ls-files -z | xargs -0 cp --parents -t "$tree")
rm "$tree/tests/wine/malformed.sh"
(cd "$tree" && git init -q . && git add -A)
sh "$1" "$tree"
