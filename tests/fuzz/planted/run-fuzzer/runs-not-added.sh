#!/bin/sh
# expect: exit status 1, expected 0 and the line: played 5 inputs, digest 1
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that gives libFuzzer RUNS as its
# -runs, which counts the seeds too, made beside a copy of the harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
# shellcheck disable=SC2016 # the $ are the script's own
sed 's/-runs="\$played"/-runs="$runs"/' "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer gives libFuzzer -runs=\"\$played\": plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
