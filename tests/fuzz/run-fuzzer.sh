#!/bin/sh
# run-fuzzer.sh SECONDS FUZZER ARGS...: runs FUZZER for SECONDS from a fixed seed, so that every
# run of ./test.sh checks the same inputs, its seed corpus first. CAMP_FUZZ_EXPLORE=SECONDS
# makes it a longer exploring run from a new random seed.
seconds=$1
shift
seed=1
if [ -n "${CAMP_FUZZ_EXPLORE:-}" ]; then
  seconds=$CAMP_FUZZ_EXPLORE
  seed=0  # libFuzzer picks one, and prints it
fi
exec "$@" -seed=$seed -max_total_time="$seconds"
