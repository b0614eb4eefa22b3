#!/bin/sh
# check-imports.sh OBJDUMP DLL DEF: the plug-in imports from KERNEL32.dll, msvcrt.dll and the six
# host functions by the decorated names that DEF binds (check-mangling.sh proves those), and
# exports nothing.
set -eu
[ $# -eq 3 ] || { echo "usage: check-imports.sh OBJDUMP DLL DEF" >&2; exit 2; }
objdump=$1
dll=$2
def=$3
# In the C locale: objdump words its tables in the user's language (in Turkish, say), and they
# are read here by their English words.
table=$(LC_ALL=C "$objdump" -p "$dll")
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"

dlls=$(echo "$table" | sed -n 's/^[[:space:]]*DLL Name: //p' | LC_ALL=C sort | tr '\n' ' ')
if [ "$dlls" != "KERNEL32.dll ScriptHookRDR2.dll msvcrt.dll " ]; then
  bad "imports from: $dlls(expected KERNEL32.dll ScriptHookRDR2.dll msvcrt.dll)"
fi

host=$(echo "$table" | sed -n '/DLL Name: ScriptHookRDR2.dll/,/^$/p' | awk 'NR > 2 && NF >= 3 {print $3}' |
  LC_ALL=C sort)
expected=$(sh "$(dirname "$0")/bound-names.sh" "$def")
if [ "$host" != "$expected" ]; then
  bad "host imports:
$host
expected:
$expected"
fi

exports=$(echo "$table" | LC_ALL=C sed -n 's/^[[:space:]]*Export Address Table[[:space:]]*\([0-9a-f]*\)$/\1/p' | head -n 1)
if [ -n "$exports" ] && [ "$((0x$exports))" -ne 0 ]; then
  bad "exports $((0x$exports)) symbols, expected none"
fi

passing && echo "imports and exports as expected"
