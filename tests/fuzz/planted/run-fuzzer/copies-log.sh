#!/bin/sh
# expect: the seed it adds is not the failing input
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh whose printed cp adds the fuzzer's
# log to the seeds, not the failing input kept beside it, made beside a copy of the harness it
# calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
# shellcheck disable=SC2016 # the $ are the script's own
sed 's/^  echo "  cp \$(quote "\$PWD\/failing-input")/  echo "  cp $(quote "$PWD\/fuzzer.log")/' \
  "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer prints a cp of \$PWD/failing-input: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
