#!/bin/sh
# expect-fail-test.sh: tests/expect-fail.sh on a table of stand-in checks. It must pass only
# when the check fails and prints the whole expected message, taken as plain text.
set -u
expect_fail=$(dirname "$0")/../expect-fail.sh
status=0
# the stand-in check | the message expected of it | how expect-fail's own last line starts
while IFS='|' read -r check message expected; do
  out=$(sh "$expect_fail" "$message" sh -c "$check" 2>&1)
  code=$?
  last=$(printf '%s\n' "$out" | tail -n 1)
  want=1
  case $expected in "expect-fail: passed"*) want=0 ;; esac
  if [ "${last#"$expected"}" = "$last" ] || [ $code -ne $want ]; then
    printf 'for: %s (expecting %s)\nexpected: %s (exit status %s)\ngot (exit status %s):\n%s\n' \
      "$check" "$message" "$expected" "$want" "$code" "$out"
    status=1
  fi
done <<'TABLE'
echo 'wrong: cash is 5'; exit 1|wrong: cash is 5|expect-fail: passed
echo 'one; two'; exit 3|one; two|expect-fail: passed
echo 'wrong: cash is 5' >&2; exit 1|cash is 5|expect-fail: passed
echo 'wrong: cash is 5'; exit 0|wrong: cash is 5|expect-fail: FAILED, the check passed
echo 'wrong: cash is 6'; exit 1|wrong: cash is 5|expect-fail: FAILED, the check failed, but
echo 'one; three'; exit 1|one; two|expect-fail: FAILED, the check failed, but
echo 'cash is 5'; exit 1|cash is .|expect-fail: FAILED, the check failed, but
exit 1|anything|expect-fail: FAILED, the check failed, but
TABLE
[ $status = 0 ] && echo "every stand-in check judged as expected"
exit $status
