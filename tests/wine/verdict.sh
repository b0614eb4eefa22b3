#!/bin/sh
# verdict.sh COMMAND...: runs COMMAND (a scenario run) and passes only if it exits 0, prints none
# of the runner's failure lines (those that start "FAIL at " or "FAIL: "), and its last line is
# the runner's "scenario passed"; text that a scenario prints ("FAILSAFE") is no failure line.
# What COMMAND printed is kept in run.log in the current folder (the run's own, in the build
# tree), then printed with the verdict; its failure lines are kept in run.fails, for a check
# that judges them (wrong-runs.sh).
# An exit status alone proves nothing here: Wine exits 0 after some aborts, and the loader
# swallows faults inside DllMain.
# tests/harness/expect-fail.sh runs this same verdict on the harness's planted faults.
# With --transcript FILE, the run must also print FILE exactly, but for its lines that start
# with "#": so that what a run shows a player (the demo week) is proven figure by figure.
set -u
usage() {
  echo "Usage: sh verdict.sh COMMAND..."
  echo "       sh verdict.sh --transcript FILE COMMAND..."
  sed -n '2,6s/^# //p;10,11s/^# //p' "$0"
}
transcript=""
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  --transcript)
    [ -f "${2:-}" ] || { echo "verdict.sh: --transcript needs a file" >&2; usage >&2; exit 2; }
    transcript=$2
    shift 2
    ;;
esac
case ${1:-} in
  -*) echo "verdict.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
  "") usage >&2; exit 2 ;;
esac
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
log=run.log
"$@" >"$log" 2>&1
status=$?
tr -d '\r' <"$log" >"$log.clean" && mv "$log.clean" "$log"
cat "$log"
grep '^FAIL\( at \|: \)' "$log" >run.fails

last=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1)
if [ $status -ne 0 ]; then
  bad "verdict: FAILED, exit status $status"
elif [ -s run.fails ]; then
  bad "verdict: FAILED, a FAIL line above"
elif [ "$last" != "scenario passed" ]; then
  bad "verdict: FAILED, the run did not end on its pass line"
elif [ -n "$transcript" ] && ! grep -v '^#' "$transcript" | diff -u - "$log"; then
  bad "verdict: FAILED, the run did not print its transcript $transcript (- transcript, + run)"
else
  echo "verdict: passed"
fi
