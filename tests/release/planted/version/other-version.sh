#!/bin/sh
# expect: the version resource's ProductVersion is "@PROJECT_VERSION@", not "9.8.7"
# other-version.sh WINDRES DLL STRINGS: check-version.sh told of another version than the one
# built: its strings must be missed, not only its numbers. It works in the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: other-version.sh WINDRES DLL STRINGS" >&2; exit 2; }
sed 's/^\(File\|Product\)Version=.*/\1Version=9.8.7/' "$3" >other-version.txt
sh "$(dirname "$0")/../../check-version.sh" "$1" "$2" other-version.txt
