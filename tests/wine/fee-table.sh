#!/bin/sh
# fee-table.sh WINE_RUN RUNNER DLL TABLE: plays every row of TABLE against the DLL under Wine, in
# one run, each row with a fresh load. A row is NAME|CENTS|BYTES or NAME|CENTS|BYTES|wine[ STEP],
# as the top of tests/settings-cases.txt describes: BYTES is written as the settings file (unless
# STEP is no-settings or settings-folder), STEP, if any, sets up the game folder, then the DLL is
# loaded with plenty of cash, and its first charge must take exactly CENTS ("unchanged": the
# default 5000); two more charges follow with no cash: unpaid for a fee above 0, so that the run
# shows both notices, and paid again for a fee of 0 or less. A table that is missing or has no
# rows fails. The run's log is left in run.log, in the current folder; for each row that failed
# it prints "NAME, but: WHAT".
set -u
[ "${1:-}" = --help ] && { echo "usage: fee-table.sh WINE_RUN RUNNER DLL TABLE"; exit 0; }
[ $# -eq 4 ] || { echo "usage: fee-table.sh WINE_RUN RUNNER DLL TABLE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$4" ] || { echo "fee-table.sh: no table $4"; exit 1; }
rows=$(awk '!/^#/ && NF' "$4" | grep -c .)
[ "$rows" -gt 0 ] || { echo "fee-table.sh: $4 has no rows"; exit 1; }
LC_ALL=C awk -F '|' '/^#/ || !NF { next }
NF < 3 || NF > 4 || ($2 != "unchanged" && $2 !~ /^-?[0-9]+$/) || (NF == 4 && $4 !~ /^wine( |$)/) {
  print FILENAME ":" FNR ": not NAME|CENTS|BYTES or NAME|CENTS|BYTES|wine[ STEP]" >"/dev/stderr"
  bad = 1; exit
} {
  cents = $2 == "unchanged" ? 5000 : $2 + 0
  # Enough cash for any fee, and room below the 32-bit limit for what a negative one pays.
  cash = cents >= 0 ? 2147483647 : -1
  step = substr($4, 6)
  print "say row " $1
  print "no-settings"
  if (step != "no-settings" && step != "settings-folder") print "settings " $3
  if (step != "") print step
  print "day 1\ncash " cash "\nload\nstart\nframes 1\nms 5000"
  print "expect cash " cash - cents
  if (step ~ /^hold /) print "release"
  print "cash 0\nday 2\nframes 1\nms 5000\nday 3\nframes 1\nms 5000\nunload"
} END { exit bad }' "$4" >fee-table.txt || exit 2
sh "$here/verdict.sh" "$1" "$2" "Z:$3" "Z:$PWD/fee-table.txt" --timeline >/dev/null && exit 0
# Name each row whose fee the DLL did not take.
LC_ALL=C awk '/^row / { row = substr($0, 5) } /^FAIL at fee-table.txt/ {
  sub(/^FAIL at fee-table.txt:[0-9]+: /, ""); print row ", but: " $0; failed = 1 }
  END { if (!failed) exit 1 }' run.log || cat run.log
exit 1
