#!/bin/sh
# expect: FAILED: tests/scripts/toolchain-test.sh does not source cases.sh
# unguarded.sh CHECK SOURCE: the check on a checkout of SOURCE's tests/, made in a fresh folder
# in the current one, in which a self-test no longer sources cases.sh, whose guard keeps the
# folder it starts in: it must fail, naming that self-test.
set -eu
[ $# -eq 2 ] || { echo "usage: unguarded.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cp -R "$2/tests" "$tree/"
# shellcheck disable=SC2016 # the self-test's own words, as written
sed -i 's|^\. "\$1/tests/scripts/cases.sh"$|cases_failed=0|' "$tree/tests/scripts/toolchain-test.sh"
(cd "$tree" && git init -q . && git add -A)
sh "$1" "$tree"
