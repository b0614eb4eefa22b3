#!/bin/sh
# run-fuzzer.sh RUNS FUZZER SEEDS ARGS...: FUZZER on the inputs in SEEDS, then on exactly RUNS
# more from the fixed seed 1. RUNS 0 replays the seeds alone: the same inputs for any build.
# With RUNS above 0 it explores: the inputs after the seeds follow from the coverage that the
# build's code gives, so they are the same from run to run only for the same build. It works in
# the current folder: new inputs go to found/, made afresh, and a failing input is kept as
# failing-input, with the one command that adds it to SEEDS (or the seed it is); SEEDS is only
# read.
set -eu
if [ "${1:-}" = --help ]; then
  echo "usage: run-fuzzer.sh RUNS FUZZER SEEDS ARGS..."
  exit 0
fi
if [ $# -lt 3 ]; then
  echo "usage: run-fuzzer.sh RUNS FUZZER SEEDS ARGS..." >&2
  exit 2
fi
runs=$1
fuzzer=$2
seeds=$3
shift 3
case $runs in '' | *[!0-9]*) echo "run-fuzzer.sh: RUNS must be a count, not: $runs" >&2; exit 2 ;; esac
[ -d "$seeds" ] || { echo "run-fuzzer.sh: no seeds folder $seeds" >&2; exit 2; }
rm -rf found
rm -f failing-input
mkdir found
# The same inputs from run to run need two more things. No reload of the corpus by the clock.
# And no address randomisation: libFuzzer takes the operands of the code's comparisons,
# pointers among them, as material for new inputs. Where the system refuses the latter, the
# seeds are still played first and in full; only the inputs after them vary.
status=0
sh "$(dirname "$0")/../harness/fixed-layout.sh" "$fuzzer" "$@" -seed=1 -reload=0 -runs="$runs" \
  -exact_artifact_path="$PWD/failing-input" "$PWD/found" "$seeds" || status=$?
[ $status -eq 0 ] && exit 0
if [ ! -f failing-input ]; then
  echo "run-fuzzer.sh: the fuzzer failed (exit status $status) and kept no input"
  exit $status
fi
seed=$(find "$seeds" -type f -exec cmp -s failing-input {} \; -print | head -n 1)
if [ -n "$seed" ]; then
  echo "run-fuzzer.sh: the seed $seed fails; a copy is kept in $PWD/failing-input"
else
  name=found-$(cksum <failing-input | cut -d ' ' -f 1)
  echo "run-fuzzer.sh: the failing input is kept in $PWD/failing-input; add it to the seeds with:"
  echo "  cp \"$PWD/failing-input\" \"$seeds/$name\""
fi
exit $status
