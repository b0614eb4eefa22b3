#!/bin/sh
# expect: its command failed:
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that prints the cp of a failing
# input with its paths bare, not each in single quotes, so that a folder whose name holds a
# space or a ( breaks it; made beside a copy of the harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
# shellcheck disable=SC2016 # the $ are the script's own
sed 's/^  echo "  cp \$(quote "\$PWD\/failing-input") \$(quote "\$seeds\/\$name")"$/  echo "  cp $PWD\/failing-input $seeds\/$name"/' \
  "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer quotes the paths of the cp it prints as it did: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
