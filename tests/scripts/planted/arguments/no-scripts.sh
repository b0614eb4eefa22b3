#!/bin/sh
# expect: arguments: no script in
# no-scripts.sh CHECK SOURCE: the check on a git checkout, made in a fresh folder in the current
# one, that holds no script: it must fail, rather than pass on nothing checked.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
git -C "$tree" rm -qrf -- .
cp "$2/README.md" "$tree/"
git -C "$tree" add README.md
sh "$1" "$tree"
