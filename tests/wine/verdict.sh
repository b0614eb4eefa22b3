#!/bin/sh
# verdict.sh pass COMMAND...          passes only if COMMAND exits 0, prints no FAIL line, and
#                                     its last line is the runner's "scenario passed"
# verdict.sh fail MESSAGE COMMAND...  passes only if COMMAND prints MESSAGE and never the pass
#                                     line: proof that the harness catches a planted fault
# An exit status alone proves nothing here: Wine exits 0 after some aborts, and the loader
# swallows faults inside DllMain.
set -u
mode=$1
shift
if [ "$mode" = fail ]; then
  message=$1
  shift
fi
log=run.log  # in the run's own game folder, in the build tree
"$@" >"$log" 2>&1
status=$?
tr -d '\r' <"$log" >"$log.clean" && mv "$log.clean" "$log"
cat "$log"

last=$(grep -v '^[[:space:]]*$' "$log" | tail -n 1)
if [ "$mode" = pass ]; then
  if [ $status -ne 0 ]; then
    echo "verdict: FAILED, exit status $status"
  elif grep -q 'FAIL' "$log"; then
    echo "verdict: FAILED, a FAIL line above"
  elif [ "$last" != "scenario passed" ]; then
    echo "verdict: FAILED, the run did not end on its pass line"
  else
    echo "verdict: passed"
    exit 0
  fi
  exit 1
fi

if grep -q '^scenario passed$' "$log"; then
  echo "verdict: FAILED, the harness passed a run it should have failed"
elif ! grep -qF -- "$message" "$log"; then
  echo "verdict: FAILED, expected the harness to report: $message"
else
  echo "verdict: passed (the harness failed the run, as it should)"
  exit 0
fi
exit 1
