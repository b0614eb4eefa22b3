#!/bin/sh
# expect: lacks the rows CtrlZEndsTheFile of
# run-fuzzer.sh TABLE FUZZER SEEDS, as fuzz.settings runs them, on a copy of SEEDS that lacks the
# row played only under Wine that alone holds a Ctrl-Z.
set -eu
rm -rf seeds
cp -R "$4" seeds
if [ ! -f seeds/CtrlZEndsTheFile ]; then
  echo "the seeds hold no row CtrlZEndsTheFile: plant this fault anew"
  exit 1
fi
rm seeds/CtrlZEndsTheFile
sh "$1" --table "$2" 0 "$3" "$PWD/seeds"
