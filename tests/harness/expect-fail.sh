#!/bin/sh
# expect-fail.sh [--] MESSAGE COMMAND...: proof that a check catches the fault planted for it.
# Passes only if COMMAND fails (a non-zero exit status) and one line of what it prints is
# MESSAGE, whole, @ANY@ in it standing for a part that varies (holds_line, report.sh).
set -u
usage() {
  echo "Usage: expect-fail.sh [--] MESSAGE COMMAND..."
  echo "Runs COMMAND and passes only if it fails (a non-zero exit status) and one line of what"
  echo "it prints (standard output and error) is MESSAGE, whole: in MESSAGE, @ANY@ stands for"
  echo "any run of characters, and every other character for itself. Put -- before a MESSAGE"
  echo "that starts with -."
}
case ${1:-} in
  --) shift ;;
  --help | -h) usage; exit 0 ;;
  -*) echo "expect-fail.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -ge 2 ] || { usage >&2; exit 2; }
message=$1
shift
# A blank MESSAGE (say, a version left unset in it) is held by any output: it would prove
# nothing. One that starts with @ANY@ is held by a line that only echoes it after text of the
# check's own (a planted fault's own "# expect:" line, read back as its input), so that it
# could not tell the report from the fault.
case $message in
  @ANY@*)
    echo "expect-fail.sh: a MESSAGE that starts with @ANY@ is held by a line that only echoes it" >&2
    exit 2
    ;;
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
elif ! printf '%s\n' "$out" | holds_line "$message"; then
  bad "expect-fail: FAILED, the check failed, but printed no line that is: $message"
else
  echo "expect-fail: passed (the check failed, as it should, with: $message)"
fi
