#!/bin/sh
# expect: arguments: a row for tests/wine/malformed.sh, which is no script of the checkout: drop its rows
# gone-script.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh
# folder in the current one, without a script that rows of its table name.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
git -C "$tree" rm -qf tests/wine/malformed.sh
sh "$1" "$tree"
