#!/bin/sh
# expect: arguments: tests/wine/new-check.sh has no row: add its --help and a wrong argument
# unlisted-script.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh
# folder in the current one, with two scripts more that no row of its table names: a tool, and a
# check beside a tier's planted faults, not among them.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
printf '#!/bin/sh\necho "a tool of its own"\n' >"$tree/scripts/new-tool.sh"
printf '#!/bin/sh\necho "a check of its own"\n' >"$tree/tests/wine/new-check.sh"
git -C "$tree" add scripts/new-tool.sh tests/wine/new-check.sh
sh "$1" "$tree"
