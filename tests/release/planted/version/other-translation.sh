#!/bin/sh
# expect: the version resource's Translation is 040904E4, its string blocks 040904B0
# other-translation.sh WINDRES DLL STRINGS: checks a copy of DLL whose Translation names code
# page 1252 (04E4) while its strings are in the block of 1200 (04B0): Windows would then find no
# strings. check-version.sh must fail it. It works in the current folder.
set -eu
[ $# -eq 3 ] || { echo "usage: other-translation.sh WINDRES DLL STRINGS" >&2; exit 2; }
cp "$2" translated.asi
# The UTF-16 key "Translation" and its terminator; its value, language then code page (two
# little-endian words), starts at the next multiple of 4.
at=$(LC_ALL=C grep -obUaP 'T\x00r\x00a\x00n\x00s\x00l\x00a\x00t\x00i\x00o\x00n\x00\x00\x00' \
  translated.asi | head -n 1 | cut -d: -f1)
[ -n "$at" ] || { echo "the fixture found no Translation"; exit 0; }
printf '\344\004' | dd of=translated.asi bs=1 seek=$(((at + 24 + 3) / 4 * 4 + 2)) conv=notrunc \
  2>/dev/null
cmp -s "$2" translated.asi && { echo "the fixture changed nothing"; exit 0; }
sh "$(dirname "$0")/../../check-version.sh" "$1" translated.asi "$3"
