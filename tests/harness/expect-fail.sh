#!/bin/sh
# expect-fail.sh [--] MESSAGE COMMAND...: proof that a check catches the fault planted for it.
# Passes only if COMMAND fails (a non-zero exit status) and what it prints holds MESSAGE.
set -u
usage() {
  echo "Usage: expect-fail.sh [--] MESSAGE COMMAND..."
  echo "Runs COMMAND and passes only if it fails (a non-zero exit status) and what it prints"
  echo "(standard output and error) holds MESSAGE, as plain text. Put -- before a MESSAGE that"
  echo "starts with -."
}
case ${1:-} in
  --) shift ;;
  --help | -h) usage; exit 0 ;;
  -*) echo "expect-fail.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -ge 2 ] || { usage >&2; exit 2; }
message=$1
shift
# A blank MESSAGE (say, a version left unset in it) is held by any output: it would prove nothing.
case $message in
  *[![:space:]]*) ;;
  *) echo "expect-fail.sh: a blank MESSAGE is held by any output, so it proves nothing" >&2; exit 2 ;;
esac
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/report.sh"
out=$("$@" 2>&1)
code=$?
printf '%s\n' "$out"
if [ $code -eq 0 ]; then
  bad "expect-fail: FAILED, the check passed the fault planted for it"
elif ! printf '%s\n' "$out" | grep -qF -- "$message"; then
  bad "expect-fail: FAILED, the check failed, but without saying: $message"
else
  echo "expect-fail: passed (the check failed, as it should, with: $message)"
fi
