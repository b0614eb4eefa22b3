#!/bin/sh
# expect: arguments: git ls-files lists nothing in
# not-a-checkout.sh CHECK SOURCE: the check on a fresh folder in the current one that holds a
# script but is no git checkout of its own: it must fail, rather than pass on no script at all.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
rm -rf "$tree/.git"
sh "$1" "$tree"
