#!/bin/sh
# check-version.sh WINDRES DLL STRINGS: the DLL's version resource, as Explorer's Properties show
# it, holds exactly the strings of STRINGS (NAME=VALUE, one a line, written by the build from
# what it knows: the project's version and description, the target's file name, the licence's
# copyright line), each with its value; FILEVERSION and PRODUCTVERSION as numbers are
# FileVersion's MAJOR.MINOR.PATCH.0; and the one language of VarFileInfo's Translation is that
# of the string block. WINDRES prints the resource back as text, each field by its name.
set -eu
[ $# -eq 3 ] || { echo "usage: check-version.sh WINDRES DLL STRINGS" >&2; exit 2; }
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
[ -s "$3" ] || { bad "check-version.sh: no strings in $3"; exit; }
resource=$("$1" -J coff -i "$2" -O rc)

# NAME=VALUE for every string of the resource, and for every one the build calls for.
found=$(printf '%s\n' "$resource" | sed -n 's/^ *VALUE "\([^"]*\)", "\(.*\)"$/\1=\2/p')
while IFS= read -r field; do
  name=${field%%=*}
  value=$(printf '%s\n' "$found" | sed -n "s/^$name=//p")
  [ "$value" = "${field#*=}" ] ||
    bad "the version resource's $name is \"$value\", not \"${field#*=}\""
done <"$3"
printf '%s\n' "$found" | while IFS= read -r field; do
  grep -q "^${field%%=*}=" "$3" ||
    bad "the version resource holds ${field%%=*}, which the build does not call for"
done

version=$(sed -n 's/^FileVersion=//p' "$3")
numbers=$(printf '%s\n' "$resource" |
  LC_ALL=C sed -n 's/^ *\(FILEVERSION\|PRODUCTVERSION\) \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\2.\3.\4.\5/p' |
  tr '\n' ' ')
[ "$numbers" = "$version.0 $version.0 " ] ||
  bad "FILEVERSION and PRODUCTVERSION are ${numbers:-missing}(expected $version.0 for both)"

# The block is named by language and code page in hex (040904B0); Translation gives the same
# two as numbers (0x409, 1200). Windows looks the strings up by Translation's pair.
block=$(printf '%s\n' "$resource" |
  sed -n '/BLOCK "StringFileInfo"/,/BLOCK "VarFileInfo"/s/^ *BLOCK "\([0-9A-Fa-f]\{8\}\)"$/\1/p' |
  tr '\n' ' ')
block=${block% }
pair=$(printf '%s\n' "$resource" |
  sed -n 's/^ *VALUE "Translation", \([0-9A-Fa-fx]*\), \([0-9A-Fa-fx]*\)$/\1 \2/p')
translation=$(if [ -n "$pair" ]; then
  # shellcheck disable=SC2086 # two numbers
  printf '%04X%04X' $pair
fi)
{ [ -n "$block" ] && [ "$translation" = "$block" ]; } ||
  bad "the version resource's Translation is ${translation:-missing}, its string blocks" \
    "${block:-missing}"

passing && echo "version resource as expected: $numbers$block, $(grep -c . "$3") strings"
