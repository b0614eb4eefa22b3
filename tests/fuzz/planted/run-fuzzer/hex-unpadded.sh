#!/bin/sh
# expect: the table it leaves is unreadable
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that writes a byte below 16 in a
# settings row as \x with one hex digit, which the table refuses, made beside a copy of the
# harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
# shellcheck disable=SC2016 # the $ are the script's own
sed 's/^        printf .\\\\x%02X. "\$byte"$/        printf '\''\\\\x%X'\'' "$byte"/' \
  "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer writes a byte it cannot print as \\xHH: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
