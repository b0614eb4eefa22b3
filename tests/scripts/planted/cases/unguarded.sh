#!/bin/sh
# expect: FAILED: tests/scripts/toolchain-test.sh does not source cases.sh
# unguarded.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh folder
# in the current one, in which a self-test no longer sources cases.sh, whose guard keeps the
# folder it starts in: it must fail, naming that self-test.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
# shellcheck disable=SC2016 # the self-test's own words, as written
sed -i 's|^\. "\$1/tests/scripts/cases.sh"$|cases_failed=0|' "$tree/tests/scripts/toolchain-test.sh"
sh "$1" "$tree"
