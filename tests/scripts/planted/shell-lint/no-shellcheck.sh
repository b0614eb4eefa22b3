#!/bin/sh
# expect: shell-lint: shellcheck is not installed
# shell-lint-test.sh with no ShellCheck on PATH, but every other tool there (links in a folder of
# the plant's own): no tool to check with is a failure, never a pass.
set -eu
tools=$(mktemp -d "$PWD/tools.XXXXXX")
trap 'rm -rf "$tools"' EXIT
IFS=:
for dir in $PATH; do
  # A name that an earlier folder gave already keeps that folder's.
  ln -s "$dir"/* "$tools/" 2>/dev/null || :
done
unset IFS
rm -f "$tools/shellcheck"
PATH=$tools sh "$1" "$2"
