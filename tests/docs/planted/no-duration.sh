#!/bin/sh
# expect: no statement of how long a notice is up found (for N seconds)
# no-duration.sh CHECK... DOC: the check with DOC, its last argument, in a copy that says
# nothing of how long a notice is up, and no other doc beside it. It works in the current folder.
set -eu
[ $# -ge 2 ] || { echo "usage: no-duration.sh CHECK... DOC" >&2; exit 2; }
count=$#
at=0
for arg; do
  at=$((at + 1))
  if [ $at -eq $count ]; then
    sed 's/ for [a-z0-9]* seconds//' "$arg" >no-duration.txt
    arg=$PWD/no-duration.txt
  fi
  set -- "$@" "$arg"
done
shift "$count"
"$@"
