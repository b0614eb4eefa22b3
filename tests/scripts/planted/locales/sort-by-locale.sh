#!/bin/sh
# expect: imports from: KERNEL32.dll msvcrt.dll ScriptHookRDR2.dll (expected KERNEL32.dll ScriptHookRDR2.dll msvcrt.dll)
# sort-by-locale.sh CHECK SOURCE: the check on a copy of SOURCE's tests/, made in the current
# folder, whose check-imports.sh sorts the DLLs' names in the caller's locale: en_US.UTF-8 puts
# msvcrt.dll before ScriptHookRDR2.dll.
set -eu
[ $# -eq 2 ] || { echo "usage: sort-by-locale.sh CHECK SOURCE" >&2; exit 2; }
rm -rf tree  # its own folder, named here
mkdir tree
cp -R "$2/tests" tree/
sed -i "s/DLL Name: \/\/p' | LC_ALL=C sort/DLL Name: \/\/p' | sort/" tree/tests/pe/check-imports.sh
cmp -s "$2/tests/pe/check-imports.sh" tree/tests/pe/check-imports.sh &&
  { echo "the fixture changed nothing"; exit 0; }
status=0
sh "$1" tree || status=$?
rm -rf tree
exit $status
