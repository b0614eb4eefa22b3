#!/bin/sh
# expect: FILEVERSION and PRODUCTVERSION are @bumped_version@
# bump-minor.sh WINDRES DLL STRINGS: checks a copy of DLL whose FILEVERSION has its minor number one
# higher, as a careless edit of the resource would. check-version.sh must fail it. It works in
# the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: bump-minor.sh WINDRES DLL STRINGS" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
windres=$1
dll=$2
strings=$3
cp "$dll" bumped.asi
# FILEVERSION is at 8 bytes past the signature: the minor word first, then the major word.
at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' bumped.asi | head -n 1 | cut -d: -f1)
[ -n "$at" ] || { echo "the fixture found no version resource"; exit 0; }
minor=$(($(od -An -v -tu2 --endian=little -j $((at + 8)) -N 2 bumped.asi) + 1))
printf '%b' "$(printf '\\0%03o\\0%03o' $((minor % 256)) $((minor / 256 % 256)))" |
  dd of=bumped.asi bs=1 seek=$((at + 8)) conv=notrunc 2>/dev/null
cmp -s "$dll" bumped.asi && { echo "the fixture changed nothing"; exit 0; }
sh "$here/../../check-version.sh" "$windres" bumped.asi "$strings"
