#!/bin/sh
# explain-failures-test.sh: scripts/explain-failures.sh on a table of ctest failure logs. It
# works in the current folder.
set -u
work=$PWD
explain=$(dirname "$0")/../../scripts/explain-failures.sh
status=0
# failed tests (NUMBER:NAME, space-separated) | a line the explanation must hold, or "nothing"
while IFS='|' read -r names expected; do
  printf '%s\n' $names >"$work/LastTestsFailed.log"
  out=$(sh "$explain" "$work/LastTestsFailed.log")
  if [ "$expected" = nothing ]; then
    [ -z "$out" ] || { printf 'for %s, expected nothing, got:\n%s\n' "$names" "$out"; status=1; }
  elif ! printf '%s\n' "$out" | grep -qF -- "$expected"; then
    printf 'for %s, expected: %s\ngot:\n%s\n' "$names" "$expected" "$out"
    status=1
  fi
done <<'TABLE'
140:wine.prefix 141:wine.first_charge 150:docs.examples|checks of the DLL and the zip ran, and all of them passed.
140:wine.prefix 141:wine.first_charge 3:sanitize.ChargeTest.Paid 30:release.dist|and these of them failed: sanitize.ChargeTest.Paid release.dist
140:wine.prefix|Wine is the cause
141:wine.first_charge 3:ChargeTest.Paid|nothing
140:wine.prefixes|nothing
TABLE
[ $status = 0 ] && echo "every failure log explained as expected"
exit $status
