#!/bin/sh
# expect: planted-coverage: git ls-files finds no harness source in
# no-checkout.sh CHECK SOURCE: the check on a copy of SOURCE (planted-tree.sh), made in a fresh folder
# in the current one, that is no git checkout: it must fail, rather than pass on no source.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
rm -rf "$tree/.git"
sh "$1" "$tree"
