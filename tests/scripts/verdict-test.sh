#!/bin/sh
# verdict-test.sh SOURCE: tests/wine/verdict.sh on a table of stand-in runs, each a shell
# command in place of a scenario run: every exit status that is not 0 fails it, as does a
# runner's failure line or a last line that is not the pass line; text that merely holds "FAIL"
# does not. Its --help and a wrong option run nothing and make nothing. It works in a sandbox
# (cases.sh).
set -u
[ $# -eq 1 ] || { echo "usage: verdict-test.sh SOURCE" >&2; exit 2; }
verdict=$(cd "$1" && pwd)/tests/wine/verdict.sh
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1"
cd "$SANDBOX" || exit 1
# what the stand-in run prints and how it exits | the verdict's last line, which is its own
while IFS='|' read -r run expected; do
  want=1
  [ "$expected" = "verdict: passed" ] && want=0
  expect $want "$expected" sh "$verdict" sh -c "$run" &&
    [ "$(printf '%s\n' "$OUTPUT" | tail -n 1)" != "$expected" ] &&
    fail_case "sh $verdict sh -c $run: \"$expected\" is not its last line:" "$OUTPUT"
done <<'TABLE'
echo 'scenario passed'|verdict: passed
printf 'day 1\r\nscenario passed\r\n\r\n'|verdict: passed
echo FAILSAFE; echo 'say FAIL over'; echo 'scenario passed'|verdict: passed
echo 'scenario passed'; exit 1|verdict: FAILED, exit status 1
echo 'scenario passed'; exit 2|verdict: FAILED, exit status 2
echo 'scenario passed'; exit 3|verdict: FAILED, exit status 3
echo 'scenario passed'; exit 127|verdict: FAILED, exit status 127
echo 'scenario passed'; kill -ABRT $$|verdict: FAILED, exit status 134
echo 'scenario passed'; exit 255|verdict: FAILED, exit status 255
echo 'FAIL at a.txt:3: cash is 1'; echo 'scenario passed'|verdict: FAILED, a FAIL line above
echo 'FAIL: exception 0xC0000005'; echo 'scenario passed'|verdict: FAILED, a FAIL line above
true|verdict: FAILED, the run did not end on its pass line
echo 'scenario passed'; echo 'unload'|verdict: FAILED, the run did not end on its pass line
echo 'scenario passed now'|verdict: FAILED, the run did not end on its pass line
echo 'scenario FAILED'|verdict: FAILED, the run did not end on its pass line
TABLE

# Its own arguments: --help prints its usage, and a wrong one exits 2 naming it; neither runs
# anything nor writes a run.log.
# shellcheck disable=SC2317 # called through expect
verdict_in_arguments() { (cd arguments && sh "$verdict" "$@"); }
# the arguments | the exit status | a line of the output
while IFS='|' read -r arguments want expected; do
  rm -rf arguments && mkdir arguments
  # shellcheck disable=SC2086 # the arguments are words
  expect "$want" "$expected" verdict_in_arguments $arguments
  [ -z "$(ls -A arguments)" ] || fail_case "verdict.sh $arguments made: $(ls -A arguments)"
done <<'TABLE'
--help|0|Usage: sh verdict.sh COMMAND...
-h|0|Usage: sh verdict.sh COMMAND...
--frobnicate true|2|verdict.sh: unknown option: --frobnicate
--transcript|2|verdict.sh: --transcript needs a file
--transcript no-such.txt true|2|verdict.sh: --transcript needs a file
|2|Usage: sh verdict.sh COMMAND...
TABLE
finish "every stand-in run judged as expected"
