#!/bin/sh
# check-version.sh WINDRES DLL VERSION: the DLL's version resource, as Explorer's Properties show
# it, carries VERSION both as numbers (FILEVERSION and PRODUCTVERSION, MAJOR.MINOR.PATCH.0) and
# as the strings FileVersion and ProductVersion, with the product name and the copyright. WINDRES
# prints the resource back as text, each field by its name.
set -eu
[ $# -eq 3 ] || { echo "usage: check-version.sh WINDRES DLL VERSION" >&2; exit 2; }
resource=$("$1" -J coff -i "$2" -O rc)
version=$3
status=0
bad() {
  echo "$*"
  status=1
}

numbers=$(printf '%s\n' "$resource" |
  LC_ALL=C sed -n 's/^ *\(FILEVERSION\|PRODUCTVERSION\) \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\2.\3.\4.\5/p' |
  tr '\n' ' ')
[ "$numbers" = "$version.0 $version.0 " ] ||
  bad "FILEVERSION and PRODUCTVERSION are ${numbers:-missing}(expected $version.0 for both)"

for field in "FileVersion=$version" "ProductVersion=$version" "ProductName=Camp Upkeep" \
  "LegalCopyright=Copyright (c) 2026 the Camp Upkeep authors"; do
  name=${field%%=*}
  value=$(printf '%s\n' "$resource" | sed -n "s/^ *VALUE \"$name\", \"\\(.*\\)\"\$/\\1/p")
  [ "$value" = "${field#*=}" ] || bad "the version resource's $name is \"$value\", not \"${field#*=}\""
done

[ $status = 0 ] && echo "version resource as expected: $numbers"
exit $status
