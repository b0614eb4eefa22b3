#!/bin/sh
# expect: check-version.sh: no strings in
# no-strings.sh WINDRES DLL STRINGS: check-version.sh given an empty list of strings, as a build
# that failed to write it would leave: it must fail, not pass having compared nothing. It works
# in the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: no-strings.sh WINDRES DLL STRINGS" >&2; exit 2; }
: >none.txt
sh "$(dirname "$0")/../../check-version.sh" "$1" "$2" none.txt
