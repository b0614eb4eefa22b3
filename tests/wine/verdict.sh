#!/bin/sh
# verdict.sh COMMAND...: runs COMMAND (a scenario run) and passes only if it exits 0, prints none
# of the runner's failure lines (those that start "FAIL at " or "FAIL: "), and its last line is
# the runner's "scenario passed"; text that a scenario prints ("FAILSAFE") is no failure line.
# An exit status alone proves nothing here: Wine exits 0 after some aborts, and the loader
# swallows faults inside DllMain.
# tests/expect-fail.sh runs this same verdict on the harness's planted faults.
set -u
[ $# -ge 1 ] || { echo "usage: verdict.sh COMMAND..." >&2; exit 2; }
log=run.log  # in the run's own game folder, in the build tree
"$@" >"$log" 2>&1
status=$?
tr -d '\r' <"$log" >"$log.clean" && mv "$log.clean" "$log"
cat "$log"

last=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1)
if [ $status -ne 0 ]; then
  echo "verdict: FAILED, exit status $status"
elif grep -q '^FAIL\( at \|: \)' "$log"; then
  echo "verdict: FAILED, a FAIL line above"
elif [ "$last" != "scenario passed" ]; then
  echo "verdict: FAILED, the run did not end on its pass line"
else
  echo "verdict: passed"
  exit 0
fi
exit 1
