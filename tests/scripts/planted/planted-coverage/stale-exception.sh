#!/bin/sh
# expect: of tests/pe/check-mangling.sh matches no unproven report: drop it
# stale-exception.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh
# folder in the current one, whose check-mangling.sh reports its failure with a text that a
# planted fault proves: the exception kept for the old text must then fail the check, rather
# than stay unneeded.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
sed -i 's/bad "the \.def binds:/bad "host imports:/' "$tree/tests/pe/check-mangling.sh"
cmp -s "$2/tests/pe/check-mangling.sh" "$tree/tests/pe/check-mangling.sh" &&
  { echo "the plant changed nothing"; exit 0; }
sh "$1" "$tree"
