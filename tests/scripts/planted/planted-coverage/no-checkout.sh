#!/bin/sh
# expect: planted-coverage: source-files.sh finds no harness source in
# no-checkout.sh CHECK SOURCE: the check on a copy of SOURCE (planted-tree.sh), made in a fresh folder
# in the current one, that is no git checkout and whose tests/ is only a link to the harness: a
# link is no file of the source, so the planted faults and tables are read through it but no
# harness source is found, and it must fail, rather than pass on no source.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
rm -rf "$tree/.git"
mv "$tree/tests" "$tree/harness" && ln -s harness "$tree/tests"
sh "$1" "$tree"
