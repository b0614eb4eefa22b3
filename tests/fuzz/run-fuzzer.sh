#!/bin/sh
# run-fuzzer.sh RUNS FUZZER SEEDS ARGS...: FUZZER on exactly RUNS inputs from the fixed seed 1,
# starting from the inputs in SEEDS, so that every run checks the same inputs (RUNS 0 plays the
# seeds alone). New inputs go to found/ in the current folder, made afresh: SEEDS is only read.
set -eu
if [ $# -lt 3 ]; then
  echo "usage: run-fuzzer.sh RUNS FUZZER SEEDS ARGS..." >&2
  exit 2
fi
runs=$1
fuzzer=$2
seeds=$3
shift 3
rm -rf found
mkdir found
# The same inputs every run needs two more things. No reload of the corpus by the clock. And no
# address randomisation: libFuzzer takes the operands of the code's comparisons, pointers among
# them, as material for new inputs. Where the system refuses the latter, the seeds are still
# played first and in full; only the inputs after them vary.
exec sh "$(dirname "$0")/../fixed-layout.sh" "$fuzzer" "$@" -seed=1 -reload=0 -runs="$runs" \
  "$PWD/found" "$seeds"
