#!/bin/sh
# expect: a waiting run named the run that left the lock file, which has ended
# build-lock-test.sh SOURCE on a lock that takes the lock file's line for the holder's, as it
# once did: the line of a run that has ended, before the holder has written its own.
set -eu
sed 's/kill -0 .* && alive=yes/alive=yes/' "$2/scripts/build-lock.sh" >build-lock.sh
if cmp -s build-lock.sh "$2/scripts/build-lock.sh"; then
  echo "build-lock.sh no longer tells a live holder by kill -0: plant this fault anew"
  exit 1
fi
sh "$1" "$2" scripts/build-lock.sh "$PWD/build-lock.sh"
