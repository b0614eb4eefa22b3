#!/bin/sh
# expect: of tests/pe/check-mangling.sh matches no unproven report: drop it
# stale-exception.sh CHECK SOURCE: the check on a checkout of SOURCE's tests/, made in a fresh
# folder in the current one, whose check-mangling.sh reports its failure with a text that a
# planted fault proves: the exception kept for the old text must then fail the check, rather
# than stay unneeded.
set -eu
[ $# -eq 2 ] || { echo "usage: stale-exception.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
(cd "$tree" && git init -q . && git add -A)
sed -i 's/bad "the \.def binds:/bad "host imports:/' "$tree/tests/pe/check-mangling.sh"
cmp -s "$2/tests/pe/check-mangling.sh" "$tree/tests/pe/check-mangling.sh" &&
  { echo "the fixture changed nothing"; exit 0; }
sh "$1" "$tree"
