#!/bin/sh
# check-docs.sh WINE_RUN RUNNER DLL DOC...: the docs' examples hold for the built DLL.
# Each example fee, a line "DailyMaintenanceCost=VALUE ... N cents", must take N cents when the
# DLL reads that line; and each example notice ("Paid $..." or "You don't have enough money...",
# to the end of the line or a closing quote) must be one that the DLL shows. The notices are
# those of a run with each example fee: charged once with plenty of cash, then twice with none
# (paid too, if the fee is 0 or less). It works in docs-check/ of the current folder.
set -u
if [ $# -lt 4 ]; then
  echo "usage: check-docs.sh WINE_RUN RUNNER DLL DOC..." >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$1
runner=$2
dll=$3
shift 3
for doc in "$@"; do
  [ -f "$doc" ] || { echo "check-docs.sh: cannot read $doc" >&2; exit 2; }
done
work=$PWD/docs-check
rm -rf "$work"
mkdir -p "$work"
status=0
bad() {
  echo "$*"
  status=1
}

# FILE:LINE<tab>VALUE<tab>CENTS for every example fee. The value ends at a backtick or at two
# spaces, as in the docs' tables.
LC_ALL=C awk '{
  at = index($0, "DailyMaintenanceCost=")
  if (!at) next
  rest = substr($0, at + 21)
  end = length(rest) + 1
  tick = index(rest, "`"); if (tick && tick < end) end = tick
  gap = index(rest, "  "); if (gap && gap < end) end = gap
  if (!match(substr(rest, end), /-?[0-9]+ cents/)) next
  cents = substr(substr(rest, end), RSTART, RLENGTH)
  sub(/ cents/, "", cents)
  name = FILENAME; sub(/.*\//, "", name)
  print name ":" FNR "\t" substr(rest, 1, end - 1) "\t" cents
}' "$@" >"$work/fees"

# FILE:LINE<tab>NOTICE, with the same reading applied to the run's log below.
notices() {
  awk '{
    line = $0
    while (match(line, /Paid \$|You don.t have enough money/)) {
      text = substr(line, RSTART)
      line = substr(line, RSTART + 1)
      cut = length(text) + 1
      quote = index(text, "\""); if (quote && quote < cut) cut = quote
      tick = index(text, "`"); if (tick && tick < cut) cut = tick
      text = substr(text, 1, cut - 1)
      sub(/[ \r]+$/, "", text)
      name = FILENAME; sub(/.*\//, "", name)
      print name ":" FNR "\t" text
    }
  }' "$@"
}
notices "$@" >"$work/doc-notices"

for doc in "$@"; do
  name=${doc##*/}
  grep -q "^$name:" "$work/fees" || bad "$name: no example fee found"
  grep -q "^$name:" "$work/doc-notices" || bad "$name: no example notice found"
done

# One fresh load per example, by the scenario table's own player: paid with plenty of cash, then
# two charges with none.
awk -F '\t' '{
  value = $2; gsub(/\\/, "\\\\", value)
  print $1 ": DailyMaintenanceCost=" $2 " gives " $3 " cents|" $3 "|DailyMaintenanceCost=" value "\\r\\n"
}' "$work/fees" >"$work/examples.txt"
(cd "$work" && sh "$here/../wine/fee-table.sh" "$wine_run" "$runner" "$dll" "$work/examples.txt") ||
  status=1
notices "$work/run.log" | cut -f 2 | LC_ALL=C sort -u >"$work/shown"
while IFS="$(printf '\t')" read -r where text; do
  grep -qxF -- "$text" "$work/shown" ||
    bad "$where: the notice \"$text\" is not one that the DLL shows"
done <"$work/doc-notices"

if [ $status = 0 ]; then
  echo "every example holds for the DLL: $(wc -l <"$work/fees") fees," \
    "$(wc -l <"$work/doc-notices") notices"
  rm -rf "$work"
fi
exit $status
