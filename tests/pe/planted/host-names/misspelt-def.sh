#!/bin/sh
# expect: ?scriptWait@@YAXI@Z
# misspelt-def.sh CLANGXX HOST_API DEF: check-mangling.sh on a copy of DEF, in the current
# folder, with one character of one decorated name changed (scriptWait taking an unsigned int,
# not a DWORD).
set -eu
[ $# -eq 3 ] || { echo "usage: misspelt-def.sh CLANGXX HOST_API DEF" >&2; exit 2; }
sed 's/?scriptWait@@YAXK@Z/?scriptWait@@YAXI@Z/' "$3" >misspelt.def
cmp -s "$3" misspelt.def && { echo "the fixture changed nothing"; exit 0; }
sh "$(dirname "$0")/../../check-mangling.sh" "$1" "$2" misspelt.def
