#!/bin/sh
# cases-test.sh SOURCE: the self-tests' own helper, tests/scripts/cases.sh (a copy, in a git
# checkout of its own). expect must pass a command only on its exit status and a whole line of
# its output, and fail it on each way below of being off; the sandbox must be a fresh folder
# whose name holds a space, ' ( ) & $HOME and a letter beyond ASCII, holding a committed copy,
# and gone when the test ends; a case that fails, fails its test (through the copy's report form,
# tests/harness/report.sh), also from $(...).
set -u
[ $# -eq 1 ] || { echo "usage: cases-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/scripts/cases.sh tests/harness/report.sh
cd "$COPY" || exit 1
case $SANDBOX in
  "$OLDPWD"/*" (copy) 'x' & \$HOME é."*) ;;
  *) fail_case "the sandbox $SANDBOX: not in $OLDPWD, or its name lacks (copy) 'x' & \$HOME é" ;;
esac
if [ -n "$(git status --porcelain)" ] ||
  ! git ls-files --error-unmatch tests/scripts/cases.sh >/dev/null 2>&1; then
  fail_case "the copy is not a clean git checkout holding tests/scripts/cases.sh"
fi
# Each row a test of its own, run apart: the command it gives expect | the line | the status |
# the line, after the command, that says what expect got and expected (none: expect passed it).
# Judged by plain comparison, not by expect itself: an expect that no longer failed a case would
# pass its own judge too.
while IFS='|' read -r command line status report; do
  # The copy's path comes in as an argument: written into the script, the shell would read it.
  printf '. "%s/tests/harness/report.sh"\n. "%s/tests/scripts/cases.sh"\nexpect %s "%s" sh -c "%s"\nfinish passed\n' \
    "\$1" "\$1" "$status" "$line" "$command" >"$SANDBOX/case.sh"
  said=$(sh "$SANDBOX/case.sh" "$COPY" 2>&1)
  got=$?
  if [ -z "$report" ]; then
    [ "$got $said" = "0 passed" ] ||
      fail_case "expect did not pass sh -c $command: exit status $got, and it printed: $said"
  elif [ "$got" != 1 ] || [ "$(printf '%s\n' "$said" | sed -n 1p)" != "FAILED: sh -c $command" ] ||
    [ "$(printf '%s\n' "$said" | sed -n 2p)" != "  $report" ]; then
    fail_case "expect did not fail its test on sh -c $command, saying so, then \"  $report\":" \
      "exit status $got, and it printed: $said"
  fi
done <<'TABLE'
echo one; echo two; exit 3|two|3|
exit 0||0|
echo one; exit 3|one|2|exit status 3, expected 2 and the line: one; it printed:
echo one; exit 0|one|1|exit status 0, expected 1 and the line: one; it printed:
echo one two|one|0|exit status 0, expected 0 and the line: one; it printed:
echo one|one two|0|exit status 0, expected 0 and the line: one two; it printed:
echo xone|one|0|exit status 0, expected 0 and the line: one; it printed:
echo one|o.e|0|exit status 0, expected 0 and the line: o.e; it printed:
echo one||0|exit status 0, expected 0 and no output; it printed:
echo one >&2; exit 1|one|1|
TABLE
# What the command printed, both streams, is left in $OUTPUT for the row's further checks,
# whether the case passed (expect was given status 3) or failed (0).
cat >"$SANDBOX/output.sh" <<'EOF_OUTPUT'
. "$1/tests/harness/report.sh"
. "$1/tests/scripts/cases.sh"
expect "$2" two sh -c 'echo one; echo two >&2; exit 3'
[ "$OUTPUT" = "$(printf 'one\ntwo')" ] && echo "OUTPUT holds both"
finish passed
EOF_OUTPUT
for given in 3 0; do
  expect $((given == 0)) "OUTPUT holds both" sh "$SANDBOX/output.sh" "$COPY" "$given"
done
# The sandbox is removed when its test ends, however it ends.
cat >"$SANDBOX/ends.sh" <<'EOF_ENDS'
. "$1/tests/harness/report.sh"
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests
echo "$SANDBOX"
exit 5
EOF_ENDS
made=$(cd "$SANDBOX" && sh ends.sh "$COPY")
if [ -z "$made" ] || [ -e "$made" ]; then
  fail_case "the sandbox \"$made\" is still there after its test"
fi
# The folder a test starts in keeps its names: one left there, or gone, fails the test, naming
# it, whatever its status; a test that keeps them ends with its own status.
# what the test does after its sandbox, started in a folder that holds "mine" | its exit status |
# a line it prints (START: that folder)
while IFS='|' read -r does status line; do
  rm -rf "$SANDBOX/start" && mkdir "$SANDBOX/start" && : >"$SANDBOX/start/mine" || exit 1
  # shellcheck disable=SC2016 # keeps.sh's own $1, its COPY
  printf '. "$1/tests/harness/report.sh"\n. "$1/tests/scripts/cases.sh"\nsandbox "$1" tests\n%s\n' \
    "$does" >"$SANDBOX/keeps.sh"
  case $line in *START*) line=${line%%START*}$SANDBOX/start${line#*START} ;; esac
  # shellcheck disable=SC2016 # $1 and $2 are the inner shell's own
  expect "$status" "$line" sh -c 'cd "$1/start" && sh ../keeps.sh "$2"' sh "$SANDBOX" "$COPY"
done <<'TABLE'
echo kept; cd "$COPY"; exit 3|3|kept
: >played; rm -rf "$SANDBOX"; finish passed|1|FAILED: left in the folder the test started in (START): played
mkdir "a folder"; exit 0|1|FAILED: left in the folder the test started in (START): a folder
rm mine; finish passed|1|FAILED: gone from the folder the test started in (START): mine
: >mine2; finish passed|1|FAILED: left in the folder the test started in (START): mine2
mv mine min; finish passed|1|FAILED: gone from the folder the test started in (START): mine
TABLE
# A case that fails fails its test through the report form, also from $(...), whose variables
# the test never sees; finish then prints no pass line. Judged by bad, not by expect, whose own
# report goes through the fail_case under test.
# shellcheck disable=SC2016 # the inner shell's own
if said=$(sh -c '. "$1/tests/harness/report.sh" && . "$1/tests/scripts/cases.sh" &&
  said=$(fail_case "in a substitution") && echo "$said" && finish passed' sh "$COPY" 2>&1) ||
  [ "$said" != "FAILED: in a substitution" ]; then
  bad "FAILED: a test whose case failed in a substitution passed, or said more than the case:" \
    "$said"
fi
# Every self-test keeps that guard: it sources cases.sh, and sets no trap on EXIT of its own.
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$1/tests/harness/source-files.sh"
selftests=$(source_files "$1" | grep -x 'tests/.*-test\.sh' | grep -v '/planted/')
[ -n "$selftests" ] || fail_case "source-files.sh finds no self-test (tests/*-test.sh) in $1"
for selftest in $selftests; do
  grep -qE '^\. ".*/cases\.sh"$' "$1/$selftest" ||
    fail_case "$selftest does not source cases.sh, which keeps the folder it starts in as it was"
  if grep -qE '^[[:space:]]*trap .*EXIT' "$1/$selftest"; then
    fail_case "$selftest sets a trap on EXIT of its own, in place of cases.sh's"
  fi
done
finish "expect judges a status and a whole line; sandboxes go at the end; a start folder stays as it was"
