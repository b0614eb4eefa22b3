#!/bin/sh
# expect: the version resource holds CompanyName, which the build does not call for
# unlisted-string.sh WINDRES DLL STRINGS: check-version.sh told of every string but one: a
# string the build does not call for must fail it, not pass unread. It works in the current
# folder.
set -eu
[ $# -eq 3 ] || { echo "usage: unlisted-string.sh WINDRES DLL STRINGS" >&2; exit 2; }
grep -v '^CompanyName=' "$3" >fewer.txt
sh "$(dirname "$0")/../../check-version.sh" "$1" "$2" fewer.txt
