#!/bin/sh
# expect-fail-test.sh SOURCE: a copy of tests/harness/expect-fail.sh, in a git checkout of its own, on a
# table of stand-in checks. It must pass only when the check fails and one line it prints is
# the expected message, whole, taken as plain text but for @ANY@, a part that varies; a line
# that only echoes the message, as a check may echo its input, is not it.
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
echo 'wrong: cash is 5' >&2; exit 1|wrong: cash is 5|0|expect-fail: passed (the check failed, as it should, with: wrong: cash is 5)
echo 'before'; echo '-7, the rules say 7'; exit 1|-7, the rules say 7|0|expect-fail: passed (the check failed, as it should, with: -7, the rules say 7)
echo 'wrong: cash is 5, not 7'; exit 1|wrong: cash is @ANY@, not 7|0|expect-fail: passed (the check failed, as it should, with: wrong: cash is @ANY@, not 7)
echo 'wrong: cash is 5'; exit 0|wrong: cash is 5|1|expect-fail: FAILED, the check passed the fault planted for it
echo 'wrong: cash is 6'; exit 1|wrong: cash is 5|1|expect-fail: FAILED, the check failed, but printed no line that is: wrong: cash is 5
echo 'wrong: cash is 5'; exit 1|cash is 5|1|expect-fail: FAILED, the check failed, but printed no line that is: cash is 5
echo 'wrong: cash is 5'; exit 1|wrong: cash|1|expect-fail: FAILED, the check failed, but printed no line that is: wrong: cash
echo '# expect: wrong: cash is 5'; exit 1|wrong: cash is 5|1|expect-fail: FAILED, the check failed, but printed no line that is: wrong: cash is 5
echo 'one; three'; exit 1|one; two|1|expect-fail: FAILED, the check failed, but printed no line that is: one; two
echo 'cash is 5'; exit 1|cash is .|1|expect-fail: FAILED, the check failed, but printed no line that is: cash is .
echo 'cash is 5'; exit 1|cash is *|1|expect-fail: FAILED, the check failed, but printed no line that is: cash is *
echo 'not 7, cash is 5'; exit 1|cash is @ANY@, not 7|1|expect-fail: FAILED, the check failed, but printed no line that is: cash is @ANY@, not 7
exit 1|anything|1|expect-fail: FAILED, the check failed, but printed no line that is: anything
exit 1||2|expect-fail.sh: a blank MESSAGE is held by any output, so it proves nothing
exit 1| |2|expect-fail.sh: a blank MESSAGE is held by any output, so it proves nothing
echo '# expect: cash is 5'; exit 1|@ANY@cash is 5|2|expect-fail.sh: a MESSAGE that starts with @ANY@ is held by a line that only echoes it
TABLE
# Without -- a message is an option only if it is one.
expect 0 "expect-fail: passed (the check failed, as it should, with: cash)" \
  sh tests/harness/expect-fail.sh cash sh -c 'echo cash; exit 1'
expect 2 "expect-fail.sh: unknown option: -7" sh tests/harness/expect-fail.sh -7 false
expect 2 "Usage: expect-fail.sh [--] MESSAGE COMMAND..." sh tests/harness/expect-fail.sh message
expect 2 "Usage: expect-fail.sh [--] MESSAGE COMMAND..." sh tests/harness/expect-fail.sh -- message
finish "every stand-in check judged as expected"
