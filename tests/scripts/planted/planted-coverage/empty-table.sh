#!/bin/sh
# expect: planted-coverage: tests/wine/malformed.txt yields no expected message
# empty-table.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh
# folder in the current one, whose table of malformed scenario lines has lost its rows: it must
# fail, rather than take no expected message from it.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
sed -i '/^#/!d' "$tree/tests/wine/malformed.txt"
sh "$1" "$tree"
