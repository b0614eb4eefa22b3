#!/bin/sh
# fee-table.sh WINE_RUN RUNNER DLL TABLE [ROW]: plays every row of TABLE, or only the row named
# ROW, against the DLL under Wine, in one run, each row with a fresh load. A row is
# NAME|CENTS|BYTES or NAME|CENTS|BYTES|wine[ STEP], as the top of tests/settings-cases.txt
# describes: BYTES is written as the settings file (unless STEP is no-settings or
# settings-folder), STEP, if any, sets up the game folder, then the DLL is loaded with plenty of
# cash, and its first charge must take exactly CENTS ("unchanged": the default 5000); two more
# charges follow with no cash: unpaid for a fee above 0, so that the run shows both notices, and
# paid again for a fee of 0 or less. A table that is missing, has no rows or no row ROW fails;
# every row is read, so a malformed one fails even when ROW is another, and a run that passed
# must have played each row asked for. The run's log is left in run.log, in the current folder;
# for each row that failed it prints "NAME, but: WHAT".
set -u
usage="usage: fee-table.sh WINE_RUN RUNNER DLL TABLE [ROW]"
[ "${1:-}" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 4 ] || [ $# -eq 5 ] || { echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$here/../harness/report.sh"
[ -f "$4" ] || { bad "fee-table.sh: no table $4"; exit; }
rows=$(awk '!/^#/ && NF' "$4" | grep -c .)
[ "$rows" -gt 0 ] || { bad "fee-table.sh: $4 has no rows"; exit; }
# The scenario into fee-table.txt; on standard output, what is wrong with the table, if anything:
# the line of the first malformed row, or that it has no row ROW.
: >fee-table.txt
wrong=$(ROW=${5:-} LC_ALL=C awk -F '|' '/^#/ || !NF { next }
NF < 3 || NF > 4 || ($2 != "unchanged" && $2 !~ /^-?[0-9]+$/) || (NF == 4 && $4 !~ /^wine( |$)/) {
  print FNR; malformed = 1; exit
}
ENVIRON["ROW"] != "" && $1 != ENVIRON["ROW"] { next }
{
  out = "fee-table.txt"
  played = 1
  cents = $2 == "unchanged" ? 5000 : $2 + 0
  # Enough cash for any fee, and room below the 32-bit limit for what a negative one pays.
  cash = cents >= 0 ? 2147483647 : -1
  step = substr($4, 6)
  print "say row " $1 >out
  print "no-settings" >out
  if (step != "no-settings" && step != "settings-folder") print "settings " $3 >out
  if (step != "") print step >out
  print "day 1\ncash " cash "\nload\nstart\nframes 1\nms 5000" >out
  print "expect cash " cash - cents >out
  if (step ~ /^hold /) print "release" >out
  print "cash 0\nday 2\nframes 1\nms 5000\nday 3\nframes 1\nms 5000\nunload" >out
} END {
  if (!malformed && !played) print "none"
}' "$4") || exit 2
case $wrong in
  none) bad "fee-table.sh: $4 has no row ${5:-}" >&2; exit 2 ;;
  ?*) bad "$4:$wrong: not NAME|CENTS|BYTES or NAME|CENTS|BYTES|wine[ STEP]" >&2; exit 2 ;;
esac
if sh "$here/verdict.sh" "$1" "$2" "Z:$3" "Z:$PWD/fee-table.txt" --timeline >/dev/null; then
  # Counted apart from the scenario's making: a row it left out would pass unplayed.
  played=$(grep -c '^row ' run.log)
  [ $# -eq 4 ] || rows=1
  [ "$played" -eq "$rows" ] ||
    bad "fee-table.sh: the run passed, but played $played rows of the $rows asked of $4"
  exit
fi
# Name each row whose fee the DLL did not take; a run that failed otherwise is shown whole.
tab=$(printf '\t')
LC_ALL=C awk '/^row / { row = substr($0, 5) } /^FAIL at fee-table.txt/ {
  sub(/^FAIL at fee-table.txt:[0-9]+: /, ""); print row "\t" $0 }' run.log |
  while IFS=$tab read -r row what; do bad "$row, but: $what"; done
passing && cat run.log
failed
