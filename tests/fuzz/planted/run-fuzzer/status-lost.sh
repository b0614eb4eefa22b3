#!/bin/sh
# expect: exit status 0, expected 1 and the line: run-fuzzer.sh: the seed added/Earlier fails; a copy is kept in
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that ends a failed run with status
# 0, made beside a copy of the harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
sed "s/^exit \"\\\$status\"\$/exit 0/" "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer ends on exit \"\$status\": plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
