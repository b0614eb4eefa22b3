#!/bin/sh
# expect: FILEVERSION and PRODUCTVERSION are @bumped_version@ @PROJECT_VERSION@.0 (expected @PROJECT_VERSION@.0 for both)
# patches: bin/CampUpkeep.asi
# The DLL's FILEVERSION with its minor number one higher, as a careless edit of the resource
# would. Run by plant.sh in its copy, given the DLL. FILEVERSION is at 8 bytes past the
# signature: the minor word first, then the major word.
at=$(LC_ALL=C grep -obUaP '\xbd\x04\xef\xfe' "$1" | head -n 1 | cut -d: -f1)
[ -n "$at" ]
minor=$(($(od -An -v -tu2 --endian=little -j $((at + 8)) -N 2 "$1") + 1))
printf '%b' "$(printf '\\0%03o\\0%03o' $((minor % 256)) $((minor / 256 % 256)))" |
  dd of="$1" bs=1 seek=$((at + 8)) conv=notrunc 2>/dev/null
