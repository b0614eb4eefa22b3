#!/bin/sh
# check-version.sh DLL VERSION: the DLL's version resource, as Explorer's Properties show it,
# carries VERSION both as numbers (FILEVERSION and PRODUCTVERSION, MAJOR.MINOR.PATCH.0) and as
# strings, with the product name and the copyright.
set -eu
dll=$1
version=$2
status=0
bad() {
  echo "$*"
  status=1
}

# The numbers live in VS_FIXEDFILEINFO, after its signature 0xFEEF04BD: then the structure
# version, then FILEVERSION and PRODUCTVERSION, each as two little-endian (high, low) words.
numbers=$(od -An -v -tu1 "$dll" | tr -s ' \n' '\n\n' | awk '
  NF { b[n++] = $1 }
  END {
    for (i = 0; i + 24 <= n; i++) {
      if (b[i] == 189 && b[i + 1] == 4 && b[i + 2] == 239 && b[i + 3] == 254) {
        for (at = i + 8; at < i + 24; at += 8) {
          printf "%d.%d.%d.%d ", b[at + 2] + 256 * b[at + 3], b[at] + 256 * b[at + 1],
                 b[at + 6] + 256 * b[at + 7], b[at + 4] + 256 * b[at + 5]
        }
        exit
      }
    }
  }')
[ "$numbers" = "$version.0 $version.0 " ] ||
  bad "FILEVERSION and PRODUCTVERSION are ${numbers:-missing}(expected $version.0 for both)"

# Its strings are UTF-16.
strings=$(strings -e l "$dll")
for value in "Copyright (c) 2026 the Camp Upkeep authors" "Camp Upkeep" "$version"; do
  echo "$strings" | grep -qxF -- "$value" || bad "the DLL's version resource lacks: $value"
done

[ $status = 0 ] && echo "version resource as expected: $numbers"
exit $status
