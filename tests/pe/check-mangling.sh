#!/bin/sh
# check-mangling.sh CLANGXX HOST_API DEF: the decorated names that DEF binds the host's functions
# to are exactly those clang gives HOST_API's declarations when it mangles for MSVC.
set -eu
[ $# -eq 3 ] || { echo "usage: check-mangling.sh CLANGXX HOST_API DEF" >&2; exit 2; }
clang=$1
api=$2
def=$3
mangled=$("$clang" --target=x86_64-pc-windows-msvc -S -emit-llvm -o - "$api" |
  sed -n 's/^define .*@"\(?[^"]*\)".*/\1/p' | LC_ALL=C sort)
bound=$(sh "$(dirname "$0")/bound-names.sh" "$def")
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
if [ -z "$mangled" ] || [ "$mangled" != "$bound" ]; then
  bad "the .def binds:
$bound
clang mangles:
$mangled"
  exit
fi
echo "the .def's decorated names are the MSVC ones:"
echo "$bound"
