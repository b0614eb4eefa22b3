#!/bin/sh
# expect: shellcheck is not installed
# shell-lint-test.sh with no ShellCheck on PATH (only the current folder, which holds none): no
# tool to check with is a failure, never a pass.
set -eu
PATH=$PWD /bin/sh "$1" "$2"
