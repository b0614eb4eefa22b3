#!/bin/sh
# expect: FAILED: tests/scripts/toolchain-test.sh sets a trap on EXIT of its own
# own-trap.sh CHECK SOURCE: the check on a checkout of SOURCE's tests/, made in a fresh folder
# in the current one, in which a self-test sets a trap on EXIT of its own, in place of the one
# of cases.sh that keeps the folder it starts in: it must fail, naming that self-test.
set -eu
[ $# -eq 2 ] || { echo "usage: own-trap.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
# shellcheck disable=SC2016 # the self-test's own words, as written
sed -i 's|^sandbox "\$1" CMakeLists.txt cmake$|&\ntrap '"'"'rm -rf "$SANDBOX"'"'"' EXIT|' \
  "$tree/tests/scripts/toolchain-test.sh"
(cd "$tree" && git init -q . && git add -A)
sh "$1" "$tree"
