#!/bin/sh
# expect: the row it adds has the wrong cents
# run-fuzzer-test.sh SETTINGS_SEEDS SOURCE on a run-fuzzer.sh that takes a row's cents from the
# fee the loader gave, not from what the rules say, made beside a copy of the harness it calls.
set -eu
mkdir -p tests/fuzz tests/harness
cp "$3/tests/harness/fixed-layout.sh" tests/harness/
sed 's/sed -n .s\/^fee -\\{0,1\\}\[0-9\]\*, the rules say \\(-\\{0,1\\}\[0-9\]\*\\)\$\/\\1\/p./sed -n '\''s\/^fee \\(-\\{0,1\\}[0-9]*\\), the rules say -\\{0,1\\}[0-9]*$\/\\1\/p'\''/' \
  "$3/tests/fuzz/run-fuzzer.sh" >tests/fuzz/run-fuzzer.sh
if cmp -s tests/fuzz/run-fuzzer.sh "$3/tests/fuzz/run-fuzzer.sh"; then
  echo "run-fuzzer.sh no longer reads the cents after \"the rules say\" as it did: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/tests/fuzz/run-fuzzer.sh"
