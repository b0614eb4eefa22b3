#!/bin/sh
# bound-names.sh DEF: the decorated names that DEF binds the host's functions to (the text after
# "==" on each "name == decorated" line), sorted, one a line.
set -eu
[ $# -eq 1 ] || { echo "usage: bound-names.sh DEF" >&2; exit 2; }
LC_ALL=C sed -n 's/^[A-Za-z0-9_]* *== *//p' "$1" | LC_ALL=C sort
