#!/bin/sh
# expect-fail.sh MESSAGE COMMAND...: proof that a check catches the fault planted for it. Passes
# only if COMMAND fails (a non-zero exit status) and what it prints holds MESSAGE.
set -u
message=$1
shift
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out"
if [ $status -eq 0 ]; then
  echo "expect-fail: FAILED, the check passed the fault planted for it"
elif ! printf '%s\n' "$out" | grep -qF -- "$message"; then
  echo "expect-fail: FAILED, the check failed, but without saying: $message"
else
  echo "expect-fail: passed (the check failed, as it should, with: $message)"
  exit 0
fi
exit 1
