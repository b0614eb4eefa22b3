#!/bin/sh
# expect-fail-test.sh SOURCE: a copy of tests/harness/expect-fail.sh, in a git checkout of its own, on a
# table of stand-in checks. It must pass only when the check fails and prints the whole
# expected message, taken as plain text.
set -u
[ $# -eq 1 ] || { echo "usage: expect-fail-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/expect-fail.sh tests/harness/report.sh
cd "$COPY" || exit 1
# the stand-in check | the message expected of it | expect-fail's exit status | its verdict line
while IFS='|' read -r check message status line; do
  expect "$status" "$line" sh tests/harness/expect-fail.sh -- "$message" sh -c "$check"
done <<'TABLE'
echo 'wrong: cash is 5'; exit 1|wrong: cash is 5|0|expect-fail: passed (the check failed, as it should, with: wrong: cash is 5)
echo 'one; two'; exit 3|one; two|0|expect-fail: passed (the check failed, as it should, with: one; two)
echo 'wrong: cash is 5' >&2; exit 1|cash is 5|0|expect-fail: passed (the check failed, as it should, with: cash is 5)
echo 'fee -7, the rules say 7'; exit 1|-7, the rules|0|expect-fail: passed (the check failed, as it should, with: -7, the rules)
echo 'wrong: cash is 5'; exit 0|wrong: cash is 5|1|expect-fail: FAILED, the check passed the fault planted for it
echo 'wrong: cash is 6'; exit 1|wrong: cash is 5|1|expect-fail: FAILED, the check failed, but without saying: wrong: cash is 5
echo 'one; three'; exit 1|one; two|1|expect-fail: FAILED, the check failed, but without saying: one; two
echo 'cash is 5'; exit 1|cash is .|1|expect-fail: FAILED, the check failed, but without saying: cash is .
exit 1|anything|1|expect-fail: FAILED, the check failed, but without saying: anything
exit 1||2|expect-fail.sh: a blank MESSAGE is held by any output, so it proves nothing
exit 1| |2|expect-fail.sh: a blank MESSAGE is held by any output, so it proves nothing
TABLE
# Without -- a message is an option only if it is one.
expect 0 "expect-fail: passed (the check failed, as it should, with: cash)" \
  sh tests/harness/expect-fail.sh cash sh -c 'echo cash; exit 1'
expect 2 "expect-fail.sh: unknown option: -7" sh tests/harness/expect-fail.sh -7 false
expect 2 "Usage: expect-fail.sh [--] MESSAGE COMMAND..." sh tests/harness/expect-fail.sh message
expect 2 "Usage: expect-fail.sh [--] MESSAGE COMMAND..." sh tests/harness/expect-fail.sh -- message
finish "every stand-in check judged as expected"
