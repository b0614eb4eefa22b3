#!/bin/sh
# expect: the version resource's ProductVersion is "@PROJECT_VERSION@", not "9.8.7"
# other-version.sh WINDRES DLL STRINGS [NAME]: check-version.sh told of another version than the
# one built: its strings must be missed, not only its numbers. Given NAME, it is told of another
# value of that string alone (NAME.txt, beside it, one for each string). It works in the current
# folder.
set -eu
usage="usage: other-version.sh WINDRES DLL STRINGS [NAME]"
[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "$usage" >&2; exit 2; }
name=${4:-'\(File\|Product\)Version'}
sed "s/^\($name\)=.*/\1=9.8.7/" "$3" >other-version.txt
cmp -s "$3" other-version.txt && { echo "the fixture changed nothing"; exit 0; }
sh "$(dirname "$0")/../../check-version.sh" "$1" "$2" other-version.txt
