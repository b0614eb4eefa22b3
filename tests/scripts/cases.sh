# shellcheck shell=sh
# cases.sh, sourced by the scripts' self-tests: a folder of the test's own, and the one loop
# "run it, expect this exit status and this line".
#
# Sourced, it keeps the names in the folder the test starts in: when the test exits, one that
# is new there, or gone, fails it (FAILED: ...), so that a self-test, run by hand or by ctest,
# writes and deletes only in its sandbox.
#
# sandbox SOURCE [PATH...]: makes a fresh folder, $SANDBOX (mktemp -d in the folder the test
# started in, its name holding a space, ' ( ) & $HOME and a letter beyond ASCII, as a modder's
# checkout may), removed when the test exits, and in it $COPY: given
# PATHs, a git checkout of its own holding copies of SOURCE's PATH... (files or folders),
# committed. The test plays the copies, so that nothing it does can reach SOURCE, and it deletes
# no name it did not make. Called again, it makes $COPY afresh in the same $SANDBOX.
#
# expect STATUS LINE COMMAND...: runs COMMAND (standard output and error together); unless it
# exits with STATUS and one line of what it printed is LINE, whole (holds_line, report.sh: @ANY@
# in LINE stands for a part that varies), the case fails, naming COMMAND, then saying on one
# line the status it got and what it expected, then all it printed.
# An empty LINE: COMMAND must print nothing. Either way it leaves what COMMAND printed in
# $OUTPUT, for a row that checks more of it (a text that must be absent, the command it
# prints), so that no row runs twice.
#
# fail_case TEXT...: a case that failed in a way of its own: prints FAILED: TEXT and fails the
# test, through the harness's one report form, tests/harness/report.sh (bad), which cases.sh
# sources from the test's own tree (tests/harness/ beside the test's folder), unless the test
# sourced it first: a case that fails in a pipeline's loop or in $(...) fails the test too.
# finish TEXT: ends the test, printing TEXT if no case failed; exit status 1 if one did.
if [ -z "${report_ready:-}" ]; then
  # shellcheck disable=SC1091 # report.sh is checked on its own
  . "$(dirname "$0")/../harness/report.sh"
fi
cases_start=$PWD
SANDBOX=""
OUTPUT=""
cases_names() {
  (cd "$cases_start" && find . -mindepth 1 -maxdepth 1 -print) | LC_ALL=C sort
}
cases_before=$(cases_names)
cases_end() {
  cases_code=$?
  [ -z "$SANDBOX" ] || rm -rf "$SANDBOX"
  cases_after=$(cases_names)
  if [ "$cases_after" != "$cases_before" ]; then
    printf '%s\n' "$cases_after" | grep -vxF -e "$cases_before" | while IFS= read -r cases_name; do
      bad "FAILED: left in the folder the test started in ($cases_start): ${cases_name#./}"
    done
    printf '%s\n' "$cases_before" | grep -vxF -e "$cases_after" | while IFS= read -r cases_name; do
      bad "FAILED: gone from the folder the test started in ($cases_start): ${cases_name#./}"
    done
  fi
  report_exit "$cases_code"
}
# One trap on EXIT, in place of report.sh's: the guard, then report.sh's verdict.
trap cases_end EXIT
trap 'exit 1' HUP INT TERM
sandbox() {
  cases_from=$1
  shift
  [ -n "$SANDBOX" ] ||
    SANDBOX=$(mktemp -d "$cases_start/self test (copy) 'x' & \$HOME é.XXXXXX") || exit 1
  COPY=$SANDBOX/copy
  rm -rf "$COPY" && mkdir "$COPY" || exit 1
  [ $# -gt 0 ] || return 0
  for cases_path; do
    mkdir -p "$COPY/$(dirname "$cases_path")" &&
      cp -R "$cases_from/$cases_path" "$COPY/$cases_path" || exit 1
  done
  (cd "$COPY" && git init -q . && git add -A &&
    git -c user.email=test@example.org -c user.name=test commit -qm copy --allow-empty) || exit 1
}
fail_case() {
  bad "FAILED: $*"
}
expect() {
  cases_status=$1
  cases_line=$2
  shift 2
  OUTPUT=$("$@" 2>&1)
  cases_got=$?
  if [ "$cases_got" = "$cases_status" ]; then
    if [ -z "$cases_line" ]; then
      [ -z "$OUTPUT" ] && return 0
    elif printf '%s\n' "$OUTPUT" | holds_line "$cases_line"; then
      return 0
    fi
  fi
  fail_case "$(printf '%s\n  exit status %s, expected %s and %s; it printed:\n%s' "$*" \
    "$cases_got" "$cases_status" "${cases_line:+the line: }${cases_line:-no output}" "$OUTPUT")"
  return 1
}
finish() {
  passing && echo "$1"
  exit
}
