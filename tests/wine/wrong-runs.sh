#!/bin/sh
# wrong-runs.sh WINE_RUN RUNNER PLUGIN TABLE NAME: plays the row NAME of TABLE (wrong-runs.txt:
# NAME|PLUG-IN|FAILURE|STEP|STEP... rows) against PLUGIN, the file that its PLUG-IN names, its
# steps one a line in NAME.txt in the current folder; a row NAME.timeline is played with
# --timeline. It
# passes only if the run fails (by the same verdict as every run) and FAILURE is its one and
# only failure line, as the verdict reads them: a check that fails for another reason, or for
# that one and more, has not shown that it catches its fault. The run's log is left in run.log.
set -u
usage="usage: wrong-runs.sh WINE_RUN RUNNER PLUGIN TABLE NAME"
[ "${1:-}" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 5 ] || { echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$1
runner=$2
plugin=$3
table=$4
name=$5
shift 5
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$here/../harness/report.sh"
[ -f "$table" ] || { bad "wrong-runs.sh: no table $table"; exit; }
row() { awk -F '|' -v name="$name" '!/^#/ && $1 == name' "$table"; }
rows=$(row | grep -c .)
[ "$rows" -eq 1 ] || { bad "wrong-runs.sh: $table has $rows rows named $name, not one"; exit; }
expected=$(row | awk -F '|' '{ print $3 }')
# An empty line would match a run that fails without any.
[ -n "$expected" ] || { bad "wrong-runs.sh: the row $name has no failure line"; exit; }
row | awk -F '|' '{ for (i = 4; i <= NF; i++) print $i }' >"$name.txt"
case $name in *.timeline) set -- --timeline ;; esac
if sh "$here/verdict.sh" "$wine_run" "$runner" "Z:$plugin" "Z:$PWD/$name.txt" "$@" >/dev/null; then
  cat run.log
  bad "wrong-runs.sh: FAILED, the run passed; it must fail with: $expected"
  exit
fi
got=$(cat run.fails)
if [ "$got" = "$expected" ]; then
  echo "wrong-runs.sh: failed as it should, with only: $expected"
  exit 0
fi
cat run.log
if printf '%s\n' "$got" | holds_line "$expected"; then
  bad "wrong-runs.sh: FAILED, it failed with its line, but not with that alone: $expected"
else
  bad "wrong-runs.sh: FAILED, its one failure line must be: $expected"
fi
printf 'its failure lines were:\n%s\n' "${got:-(none)}"
