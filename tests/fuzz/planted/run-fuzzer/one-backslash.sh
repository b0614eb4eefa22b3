#!/bin/sh
# expect: the row it adds does not hold the failing input's bytes
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that writes a backslash into the
# settings row as it is, not as the table's \\, made beside a copy of the harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
sed 's/^      92) printf .%s. "\\\\\\\\" ;;$/      92) printf "%s" "\\\\" ;;/' "$3/tests/fuzz/run-fuzzer.sh" \
  >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer escapes a backslash as it did: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
