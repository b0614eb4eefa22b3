#!/bin/sh
# check-docs.sh WINE_RUN RUNNER DLL DOC...: the docs' examples hold for the built DLL, each played
# as written.
# Each example line, one holding "DailyMaintenanceCost=VALUE" (or with blanks before the "="),
# must take N cents when the DLL reads that line: N is the "N cents" after VALUE (VALUE ends at a backtick or two spaces, as in
# the docs' tables), or, for a sample line that is only "DailyMaintenanceCost=N", N itself; a
# line that gives neither cannot be read and fails. Each statement of the fee without a settings
# file (a figure, $50 or 5000 cents, beside "by default", "at first", "as without the file", or
# after "without the file the fee is") must be what the DLL takes with no settings file. And
# each quoted text that begins like a notice (see the table of them below) must be, whole, a
# notice that the DLL shows in a run with the fee the text says: charged once with plenty of
# cash, then twice with none (paid too, if the fee is 0 or less). Each statement that a notice
# is up "for N seconds" must hold in a run: up N seconds after its charge, down a second later;
# the docs must make one. Every example found must be played. Every DOC must give an example fee and a statement of the default, and each but the
# sample settings file (*.ini) an example notice. A DOC is read with its line ends LF or CR LF.
# It works in docs-check/ of the current folder.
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
mkdir -p "$work/docs"
# Each DOC as the tables below read it, under its own name: its lines without a CR at the end.
for doc; do
  shift
  copy=$work/docs/${doc##*/}
  [ ! -e "$copy" ] || { echo "check-docs.sh: two DOCs named ${doc##*/}" >&2; exit 2; }
  sed 's/\r$//' "$doc" >"$copy" || exit 2
  set -- "$@" "$copy"
done
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$here/../harness/report.sh"

# Each table below is made by awk: one that awk fails to make whole is named here, and fails
# the check.
unmade=""
: >"$work/unreadable"
# FILE:LINE<tab>EXAMPLE<tab>CENTS for every example fee, its key and value as written;
# FILE:LINE<tab>TEXT for a line it cannot read (into UNREADABLE).
LC_ALL=C awk -v unreadable="$work/unreadable" '{
  line = $0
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
}' "$@" >"$work/fees" || unmade="$unmade fees"
while IFS="$(printf '\t')" read -r where text; do
  bad "$where: an example line that the check cannot read: $text"
done <"$work/unreadable"

# FILE:LINE<tab>TEXT<tab>CENTS for every statement of the default fee, each found on the line
# where it ends, also when a line break splits it; a line's leading ";", "|" and blanks are
# dropped. Case is folded in C's locale, whatever the desk's.
LC_ALL=C awk 'function cents(figure) {
  if (sub(/ cents$/, "", figure)) return figure + 0
  return substr(figure, 2) * 100
}
BEGIN {
  fig = "(\\$[0-9]+|[0-9]+ cents)"
  said = fig ",? (by default|at first|as without th(e|is) file)|" \
    "(by default|without the file the fee is) " fig
}
FNR == 1 { last = "" }
{
  line = $0; sub(/^[;| \t]*/, "", line)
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
}' "$@" >"$work/defaults" || unmade="$unmade defaults"

# FILE:LINE<tab>TEXT[<tab>ROW] for every quoted text that begins like a notice: a span in
# backticks or double quotes (to its closing mark, or to the end of the line: a notice is written
# on one line), or a whole line without its leading blanks and ";" (a line of the player's
# readme or of a fenced block, an ini comment). It begins like one when its first word is a
# notice's, "Paid" or "You", and more follows: so a notice with a sign or a word moved is still
# read, and fails. A text that says a fee ($N) must be a notice of the run of that fee, the
# example ROW (into NOTICE-FEES): $N, whose run shows both notices with $N (the first charge
# with no cash, unpaid, asks for the fee alone); held to what the DLL can take as a fee, so
# that the run plays every row. One that says none is of no run (each notice says a sum).
: >"$work/notice-fees"
LC_ALL=C awk -v rows="$work/notice-fees" 'function take(text) {
  if (text !~ /^(Paid|You)[^A-Za-z]/) return
  name = FILENAME; sub(/.*\//, "", name)
  if (!match(text, /\$-?[0-9]+/)) { print name ":" FNR "\t" text; return }
  figure = substr(text, RSTART, RLENGTH)
  cents = substr(figure, 2) * 100
  if (cents > 2147483647) cents = 2147483647
  if (cents < -2147483648) cents = -2147483648
  row = sprintf("%s:%d: %s of the notice, as a fee of %.0f cents", name, FNR, figure, cents)
  print name ":" FNR "\t" text "\t" row
  printf "%s|%.0f|DailyMaintenanceCost=%.0f\\r\\n\n", row, cents, cents >rows
}
{
  line = $0
  whole = line; sub(/^[; ]*/, "", whole); take(whole)
  while (match(line, /[`"]/)) {
    mark = substr(line, RSTART, 1); line = substr(line, RSTART + 1)
    end = index(line, mark); if (!end) end = length(line) + 1
    take(substr(line, 1, end - 1))
    line = substr(line, end + 1)
  }
}' "$@" >"$work/doc-notices" || unmade="$unmade doc-notices"

# FILE:LINE<tab>N for every statement of how long a notice is up: "for N seconds", N in figures
# or a word from one to ten.
LC_ALL=C awk 'BEGIN { split("one two three four five six seven eight nine ten", word, " ")
  for (n in word) number[word[n]] = n }
{
  line = tolower($0)
  while (match(line, /for [a-z0-9]+ seconds/)) {
    n = substr(line, RSTART + 4, RLENGTH - 12); line = substr(line, RSTART + RLENGTH)
    if (n in number) n = number[n]; else if (n !~ /^[0-9]+$/) continue
    name = FILENAME; sub(/.*\//, "", name)
    print name ":" FNR "\t" n + 0
  }
}' "$@" >"$work/durations" || unmade="$unmade durations"

for doc in "$@"; do
  name=${doc##*/}
  holds_line "$name:@ANY@" <"$work/fees" || bad "$name: no example fee found"
  holds_line "$name:@ANY@" <"$work/defaults" || bad "$name: no statement of the default fee found"
  case $name in
    *.ini) ;;
    *) holds_line "$name:@ANY@" <"$work/doc-notices" || bad "$name: no example notice found" ;;
  esac
done

# One fresh load per example, by the scenario table's own player: paid with plenty of cash, then
# two charges with none; for a default, with no settings file.
{
  awk -F '\t' '{
    bytes = $2; gsub(/\\/, "\\\\", bytes)
    print $1 ": " $2 " gives " $3 " cents|" $3 "|" bytes "\\r\\n"
  }' "$work/fees" || unmade="$unmade fee-examples"
  awk -F '\t' '{
    print $1 ": \"" $2 "\" without a settings file gives " $3 " cents|" $3 "||wine no-settings"
  }' "$work/defaults" || unmade="$unmade default-examples"
  cat "$work/notice-fees"
} >"$work/examples.txt"
(cd "$work" && sh "$here/../wine/fee-table.sh" "$wine_run" "$runner" "$dll" "$work/examples.txt") ||
  failed
# Every example found was played, once, each by its FILE:LINE: one lost on the way to the run
# would be an example that nothing checks.
{ cut -f 1 "$work/fees" "$work/defaults" && sed 's/: .*//' "$work/notice-fees"; } |
  LC_ALL=C sort >"$work/found"
sed -n 's/^row //p' "$work/run.log" 2>/dev/null | sed 's/: .*//' | LC_ALL=C sort >"$work/played"
if ! cmp -s "$work/found" "$work/played"; then
  bad "the examples played are not those found (< found, not played; > played, not found):"
  diff "$work/found" "$work/played" | grep '^[<>]'
fi
# ROW<tab>NOTICE for each notice shown: the rest of a charge's line in the run's log, after the
# day and the cash, under the name of the row that played it.
LC_ALL=C awk '/^row / { row = substr($0, 5) } sub(/^day .* -> [^ ]+ +/, "") { print row "\t" $0 }' \
  "$work/run.log" >"$work/shown" || unmade="$unmade shown"
tab=$(printf '\t')
while IFS=$tab read -r where text row; do
  holds_line "$row$tab$text" <"$work/shown" ||
    bad "$where: the notice \"$text\" is not one that the DLL shows"
done <"$work/doc-notices"
# Each statement of how long a notice is up, played after a first charge: up N seconds after it
# was shown, down a frame (a second) later.
[ -s "$work/durations" ] || bad "no statement of how long a notice is up found (for N seconds)"
mkdir "$work/durations-run"
awk -F '\t' '{
  print "say row " $1 ": for " $2 " seconds\nno-settings\nday 1\ncash 100000\nload\nstart\nframes 1"
  if ($2 > 1) print "ms " ($2 - 1) * 1000
  print "expect shown yes\nframes 1\nexpect shown no\nunload"
}' "$work/durations" >"$work/durations-run/durations.txt" || unmade="$unmade durations-run"
if (cd "$work/durations-run" && sh "$here/../wine/verdict.sh" "$wine_run" "$runner" "Z:$dll" \
  "Z:$work/durations-run/durations.txt" --timeline >/dev/null); then
  [ "$(grep -c '^row ' "$work/durations-run/run.log")" -eq "$(grep -c . "$work/durations")" ] ||
    bad "the statements of how long a notice is up were not all played"
else
  LC_ALL=C awk '/^row / { row = substr($0, 5) } /^FAIL at durations.txt/ {
    sub(/^FAIL at durations.txt:[0-9]+: /, ""); print row "\t" $0 }' "$work/durations-run/run.log" |
    while IFS=$tab read -r row what; do bad "$row, but the run says: $what"; done
  failed
fi
[ -z "$unmade" ] || bad "awk failed to make the tables of:$unmade"

if passing; then
  echo "every example holds for the DLL: $(wc -l <"$work/fees") fees," \
    "$(wc -l <"$work/defaults") figures of the default, $(wc -l <"$work/doc-notices") notices," \
    "$(wc -l <"$work/durations") statements of how long a notice is up"
  rm -rf "$work"
fi
