#!/bin/sh
# report-test.sh SOURCE: the harness's one report form, tests/harness/report.sh (a copy, in a git
# checkout of its own), in small checks that source it. A check that called bad exits non-zero
# with the text printed as given, however it then ends, also when bad was called in a pipeline's
# loop, in $(...) or in ( ); one that did not keeps its own status; "bad ...; exit" stops; and
# nothing is left in TMPDIR, even when the check is killed. And holds_line, on a table of lines.
set -u
[ $# -eq 1 ] || { echo "usage: report-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/report.sh
cd "$COPY" || exit 1
temp=$SANDBOX/temp
mkdir "$temp" || exit 1
# run SCRIPT: a check whose first line sources the copy ($REPORT) and the rest is SCRIPT, in a
# sh of its own, with $temp for its TMPDIR.
run() {
  # shellcheck disable=SC2016 # $REPORT is the check's own
  printf '. "$REPORT"\n%s\n' "$1" >"$SANDBOX/check.sh"
  TMPDIR=$temp REPORT=$COPY/tests/harness/report.sh sh "$SANDBOX/check.sh"
}
# shellcheck disable=SC2016 # each script is the check's own, as written
{
  expect 1 "reported" run 'bad reported; exit 0'
  expect 1 "at the end of the file" run 'bad at the end of the file'
  expect 1 'a\tb %s \c' run 'bad "a\tb" "%s \c"'
  expect 1 "in a loop" run 'echo x | while read -r line; do bad "in a loop"; done; exit 0'
  expect 1 "in a substitution: said" run 'said=$(bad said); echo "in a substitution: $said"; exit 0'
  expect 1 "in a subshell" run '(bad "in a subshell"); exit 0'
  expect 1 "went on" run 'set -e; bad first; bad "went on"'
  expect 1 "stopped" run 'bad stopped; exit; exit 5'
  expect 3 "its own status" run 'bad "its own status"; exit 3'
  expect 0 "kept" run 'echo kept; exit 0'
  expect 4 "kept" run 'echo kept; exit 4'
  expect 1 "" run 'false || failed; exit 0'
  expect 1 "" run '(failed); exit 0'
  expect 0 "passing" run 'passing && echo passing'
  expect 1 "not passing" run '(bad seen); passing || echo "not passing"'
  expect 1 "sourced twice" run 'bad "sourced twice"; . "$REPORT"; exit 0'
  expect 1 "its own trap" run 'trap "code=\$?; echo its own trap; report_exit \$code" EXIT; bad x; exit 0'
  expect 0 "its own trap" run 'trap "code=\$?; echo its own trap; report_exit \$code" EXIT; exit 0'
  expect 6 "its own trap" run 'trap "code=\$?; echo its own trap; report_exit \$code" EXIT; bad x; exit 6'
  expect 0 "made in TMPDIR, unlinked" run 'case $(readlink /dev/fd/7) in
    "$TMPDIR"/*" (deleted)") echo "made in TMPDIR, unlinked" ;; esac'
  expect 137 "killed" run 'bad killed; kill -KILL $$'
  expect 143 "ended" run 'bad ended; kill -TERM $$'
  expect 2 "report.sh: cannot make a file in $SANDBOX/no such folder" \
    env TMPDIR="$SANDBOX/no such folder" sh -c '. "$1"' sh "$COPY/tests/harness/report.sh"
}
# holds_line: a line of the input (after one line "other") | LINE | what it says. Judged by
# plain comparison, not by expect, which matches its lines through holds_line itself.
export input line
while IFS='|' read -r input line says; do
  # shellcheck disable=SC2016 # the check's own $input and $line
  got=$(run 'printf "%s\n" other "$input" | holds_line "$line" && echo holds || echo "holds not"')
  [ "$got" = "$says" ] || fail_case "holds_line \"$line\" on the line \"$input\": $got, not $says"
done <<'TABLE'
cash is 5|cash is 5|holds
cash is 5|cash is|holds not
cash is 5|ash is 5|holds not
cash is 5|cash is 5 |holds not
other|other|holds
||holds
x||holds not
a.c|a.c|holds
abc|a.c|holds not
abc|a*|holds not
a*|a*|holds
a|[a]|holds not
[a]|[a]|holds
a\b|a\b|holds
a^b$|a^b$|holds
cash is 5, not 7|cash is @ANY@, not 7|holds
cash is , not 7|cash is @ANY@, not 7|holds
cash is 5, not 8|cash is @ANY@, not 7|holds not
not 7, cash is 5|cash is @ANY@, not 7|holds not
abc|ab@ANY@bc|holds not
abbc|ab@ANY@bc|holds
one two three|one@ANY@two@ANY@three|holds
one three two|one@ANY@two@ANY@three|holds not
a b c|a@ANY@b@ANY@b@ANY@c|holds not
a b b c|a@ANY@b@ANY@b@ANY@c|holds
ab|a@ANY@b@ANY@b|holds not
one two three|@ANY@two@ANY@|holds
one three|@ANY@two@ANY@|holds not
cash|@ANY@|holds
TABLE
left=$(ls -A "$temp")
[ -z "$left" ] || fail_case "the checks left in TMPDIR: $left"
finish "bad fails its check however it ends, in a subshell too; nothing is left in TMPDIR; holds_line holds whole lines"
