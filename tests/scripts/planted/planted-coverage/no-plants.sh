#!/bin/sh
# expect: planted-coverage: no planted fault in tests/*/planted/ says what it expects
# no-plants.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a
# fresh folder in the current one, that has lost every planted fault: it must fail, rather than
# hold the reports to the tables alone.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
rm -rf "$tree"/tests/*/planted
sh "$1" "$tree"
