#!/bin/sh
# expect: did not name the run that holds the lock alone
# build-lock-test.sh SOURCE on a lock whose holder adds its line to the lock file, after the
# line of the run before it, rather than in its place.
set -eu
sed 's/" >build\/run.lock$/" >>build\/run.lock/' "$2/scripts/build-lock.sh" >build-lock.sh
if cmp -s build-lock.sh "$2/scripts/build-lock.sh"; then
  echo "build-lock.sh no longer writes its line with >build/run.lock: plant this fault anew"
  exit 1
fi
sh "$1" "$2" scripts/build-lock.sh "$PWD/build-lock.sh"
