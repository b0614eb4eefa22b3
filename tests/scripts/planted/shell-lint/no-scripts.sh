#!/bin/sh
# expect: shell-lint: no shell script found under @CMAKE_BINARY_DIR@/test-folders/scripts.shell-lint.catches.no-scripts/empty.@ANY@
# shell-lint-test.sh on a tree that holds no shell script: nothing to check is a failure, never a
# pass.
set -eu
empty=$(mktemp -d "$PWD/empty.XXXXXX")
trap 'rm -rf "$empty"' EXIT
sh "$1" "$empty"
