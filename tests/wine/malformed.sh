#!/bin/sh
# malformed.sh WINE_RUN RUNNER PLUGIN TABLE: each malformed scenario line of TABLE (malformed.txt:
# LINE|MESSAGE rows), as line 2 of a scenario, must stop the run before any step is played with
# exactly "bad.txt:2: MESSAGE", and the run must not pass. In MESSAGE, {steps} stands for the
# runner's list of its steps, read from its own --steps. A table that is missing or has no rows
# fails. It writes bad.txt and run.log in the current folder.
set -u
[ "${1:-}" = --help ] && { echo "usage: malformed.sh WINE_RUN RUNNER PLUGIN TABLE"; exit 0; }
[ $# -eq 4 ] || { echo "usage: malformed.sh WINE_RUN RUNNER PLUGIN TABLE" >&2; exit 2; }
wine_run=$1
runner=$2
plugin=$3
table=$4
work=$PWD
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
[ -f "$table" ] || { bad "malformed.sh: no table $table"; exit; }
# Each line of --steps is "  USAGE  HELP", with two spaces or more after the usage.
"$wine_run" "$runner" --steps </dev/null >run.log 2>&1
steps=$(tr -d '\r' <run.log | awk '{ sub(/^  /, ""); sub(/  .*/, "")
  list = list (NR > 1 ? ", " : "") $0 } END { print list }')
[ -n "$steps" ] || { bad "malformed.sh: the runner listed no steps:"; cat run.log; exit; }
rows=0
# A last row without its line end is a row too.
while IFS='|' read -r line message || [ -n "$line" ]; do
  case $line in '#'* | '') continue ;; esac
  rows=$((rows + 1))
  case $message in
    *'{steps}'*) message="${message%%'{steps}'*}$steps${message#*'{steps}'}" ;;
  esac
  printf '# a malformed line\n%s\nload\nunload\n' "$line" >bad.txt
  # Into a file, not a pipe: Wine's background services, when this run starts them, inherit
  # its output and would hold a pipe open until they end, seconds later.
  "$wine_run" "$runner" "Z:$plugin" "Z:$work/bad.txt" </dev/null >run.log 2>&1
  code=$?
  out=$(tr -d '\r' <run.log; echo "(exit status $code)")
  if printf '%s\n' "$out" | holds_line 'scenario passed'; then
    bad "PASSED, but should not: $line"
  elif ! printf '%s\n' "$out" | holds_line "bad.txt:2: $message"; then
    printf 'for: %s\n' "$line"
    bad "expected: bad.txt:2: $message"
    printf 'got:\n%s\n' "$out"
  elif printf '%s\n' "$out" | grep -q 'scriptRegister\|terminate called'; then
    bad "for: $line, steps were played or an exception escaped:"
    printf '%s\n' "$out"
  else
    echo "stopped as it should: $line"
  fi
done <"$table"
[ $rows -gt 0 ] || { bad "malformed.sh: $table has no rows"; exit; }
