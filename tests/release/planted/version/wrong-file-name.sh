#!/bin/sh
# expect: the version resource's OriginalFilename is "CampUpkeep.dll", not "CampUpkeep.asi"
# wrong-file-name.sh WINDRES DLL STRINGS: checks a copy of DLL whose resource names the file
# CampUpkeep.dll, as a resource would that was not told of the file's .asi name. check-version.sh
# must fail it. It works in the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: wrong-file-name.sh WINDRES DLL STRINGS" >&2; exit 2; }
cp "$2" renamed.asi
# The resource's strings are UTF-16: ".asi" and its terminator.
at=$(LC_ALL=C grep -obUaP '\.\x00a\x00s\x00i\x00\x00\x00' renamed.asi | head -n 1 | cut -d: -f1)
[ -n "$at" ] || { echo "the fixture found no .asi file name"; exit 0; }
printf 'd\000l\000l\000' | dd of=renamed.asi bs=1 seek=$((at + 2)) conv=notrunc 2>/dev/null
cmp -s "$2" renamed.asi && { echo "the fixture changed nothing"; exit 0; }
sh "$(dirname "$0")/../../check-version.sh" "$1" renamed.asi "$3"
