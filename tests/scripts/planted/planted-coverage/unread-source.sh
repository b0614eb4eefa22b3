#!/bin/sh
# expect: planted-coverage: cannot read tests/wine/verdict.sh
# unread-source.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh
# folder in the current one, that has lost a source git still tracks (a file at an old path):
# it must fail, naming it, rather than pass on the reports it could read.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
rm "$tree/tests/wine/verdict.sh"
sh "$1" "$tree"
