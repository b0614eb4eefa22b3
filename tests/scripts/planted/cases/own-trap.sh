#!/bin/sh
# expect: FAILED: tests/scripts/toolchain-test.sh sets a trap on EXIT of its own
# own-trap.sh CHECK SOURCE: the check on a checkout of SOURCE (planted-tree.sh), made in a fresh folder
# in the current one, in which a self-test sets a trap on EXIT of its own, in place of the one
# of cases.sh that keeps the folder it starts in: it must fail, naming that self-test.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
# shellcheck disable=SC2016 # the self-test's own words, as written
sed -i 's|^sandbox "\$1" CMakeLists.txt cmake$|&\ntrap '"'"'rm -rf "$SANDBOX"'"'"' EXIT|' \
  "$tree/tests/scripts/toolchain-test.sh"
sh "$1" "$tree"
