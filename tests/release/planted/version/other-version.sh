#!/bin/sh
# expect: the version resource's ProductVersion is "@PROJECT_VERSION@", not "9.8.7"
# other-version.sh WINDRES DLL VERSION: check-version.sh told of another version than the one
# built: its strings must be missed, not only its numbers.
set -eu
[ $# -eq 3 ] || { echo "usage: other-version.sh WINDRES DLL VERSION" >&2; exit 2; }
sh "$(dirname "$0")/../../check-version.sh" "$1" "$2" 9.8.7
