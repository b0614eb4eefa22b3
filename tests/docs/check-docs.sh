#!/bin/sh
# check-docs.sh WINE_RUN RUNNER DLL DOC...: the docs' examples hold for the built DLL, each played
# as written.
# Each example line, one holding "DailyMaintenanceCost=VALUE" (or with blanks before the "="),
# must take N cents when the DLL reads that line: N is the "N cents" after VALUE (VALUE ends at a backtick or two spaces, as in
# the docs' tables), or, for a sample line that is only "DailyMaintenanceCost=N", N itself; a
# line that gives neither cannot be read and fails. Each statement of the fee without a settings
# file (a figure, $50 or 5000 cents, beside "by default", "at first", "as without the file", or
# after "without the file the fee is") must be what the DLL takes with no settings file. And
# each example notice ("Paid $..." or "You don't have enough money...", to the end of the line
# or a closing quote) must be one that the DLL shows. The notices are those of a run with each
# example fee: charged once with plenty of cash, then twice with none (paid too, if the fee is 0
# or less). Every DOC must give an example fee and a statement of the default, and each but the
# sample settings file (*.ini) an example notice. It works in docs-check/ of the current folder.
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

# Each table below is made by awk: one that awk fails to make whole is named here, and fails
# the check.
failed=""
: >"$work/unreadable"
# FILE:LINE<tab>EXAMPLE<tab>CENTS for every example fee, its key and value as written;
# FILE:LINE<tab>TEXT for a line it cannot read (into UNREADABLE).
LC_ALL=C awk -v unreadable="$work/unreadable" '{
  line = $0; sub(/\r$/, "", line)
  if (!match(line, /DailyMaintenanceCost[ \t]*=/)) next
  key = substr(line, RSTART, RLENGTH)
  rest = substr(line, RSTART + RLENGTH)
  end = length(rest) + 1
  tick = index(rest, "`"); if (tick && tick < end) end = tick
  gap = index(rest, "  "); if (gap && gap < end) end = gap
  value = substr(rest, 1, end - 1)
  name = FILENAME; sub(/.*\//, "", name)
  if (match(substr(rest, end), /-?[0-9]+ cents/)) {
    cents = substr(substr(rest, end), RSTART, RLENGTH)
    sub(/ cents/, "", cents)
  } else if (line ~ /^DailyMaintenanceCost=-?[0-9]+$/) {
    cents = value
  } else {
    print name ":" FNR "\t" line >unreadable
    next
  }
  print name ":" FNR "\t" key value "\t" cents
}' "$@" >"$work/fees" || failed="$failed fees"
while IFS="$(printf '\t')" read -r where text; do
  bad "$where: an example line that the check cannot read: $text"
done <"$work/unreadable"

# FILE:LINE<tab>TEXT<tab>CENTS for every statement of the default fee, each found on the line
# where it ends, also when a line break splits it; a line's leading ";", "|" and blanks are
# dropped. Case is folded in C's locale, whatever the desk's.
LC_ALL=C awk 'function cents(figure) {
  if (figure ~ /cents$/) { sub(/ cents$/, "", figure); return figure + 0 }
  sub(/^\$/, "", figure); gsub(/,/, "", figure); figure += 0
  return int(figure * 100 + (figure < 0 ? -0.5 : 0.5))
}
BEGIN {
  fig = "(\\$-?[0-9][0-9,]*(\\.[0-9][0-9])?|-?[0-9]+ cents)"
  said = fig ",? (by default|at first|as without th(e|is) file)|" \
    "(by default|without the file the fee is) " fig
}
FNR == 1 { last = "" }
{
  line = $0; sub(/\r$/, "", line); sub(/^[;| \t]*/, "", line)
  joined = last " " line
  text = tolower(joined)
  done = 0
  while (match(text, said)) {
    at = done + RSTART; done += RSTART + RLENGTH - 1
    text = substr(text, RSTART + RLENGTH)
    if (done > length(last) + 1) {
      statement = substr(joined, at, done - at + 1); sub(/,$/, "", statement)
      match(tolower(statement), fig)
      name = FILENAME; sub(/.*\//, "", name)
      print name ":" FNR "\t" statement "\t" cents(substr(tolower(statement), RSTART, RLENGTH))
    }
  }
  last = line
}' "$@" >"$work/defaults" || failed="$failed defaults"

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
notices "$@" >"$work/doc-notices" || failed="$failed doc-notices"

for doc in "$@"; do
  name=${doc##*/}
  grep -q "^$name:" "$work/fees" || bad "$name: no example fee found"
  grep -q "^$name:" "$work/defaults" || bad "$name: no statement of the default fee found"
  case $name in
    *.ini) ;;
    *) grep -q "^$name:" "$work/doc-notices" || bad "$name: no example notice found" ;;
  esac
done

# One fresh load per example, by the scenario table's own player: paid with plenty of cash, then
# two charges with none; for a default, with no settings file.
{
  awk -F '\t' '{
    bytes = $2; gsub(/\\/, "\\\\", bytes)
    print $1 ": " $2 " gives " $3 " cents|" $3 "|" bytes "\\r\\n"
  }' "$work/fees" || failed="$failed fee-examples"
  awk -F '\t' '{
    print $1 ": \"" $2 "\" without a settings file gives " $3 " cents|" $3 "||wine no-settings"
  }' "$work/defaults" || failed="$failed default-examples"
} >"$work/examples.txt"
(cd "$work" && sh "$here/../wine/fee-table.sh" "$wine_run" "$runner" "$dll" "$work/examples.txt") ||
  status=1
notices "$work/run.log" >"$work/run-notices" || failed="$failed shown"
cut -f 2 "$work/run-notices" | LC_ALL=C sort -u >"$work/shown"
while IFS="$(printf '\t')" read -r where text; do
  grep -qxF -- "$text" "$work/shown" ||
    bad "$where: the notice \"$text\" is not one that the DLL shows"
done <"$work/doc-notices"
[ -z "$failed" ] || bad "awk failed to make the tables of:$failed"

if [ $status = 0 ]; then
  echo "every example holds for the DLL: $(wc -l <"$work/fees") fees," \
    "$(wc -l <"$work/defaults") figures of the default, $(wc -l <"$work/doc-notices") notices"
  rm -rf "$work"
fi
exit $status
