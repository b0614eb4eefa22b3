#!/bin/sh
# run-fuzzer-test.sh SETTINGS_SEEDS [RUN_FUZZER]: run-fuzzer.sh (or RUN_FUZZER in its place, for
# a planted fault) with a stand-in fuzzer that ends as each row
# below says, in a fresh folder of its own. The one command that it prints for a failing input
# must add exactly that input's bytes: to the seeds folder, or, with --table, to the settings
# cases as a row, which SETTINGS_SEEDS (the program that makes the settings fuzzer's seeds from
# the table) must turn back into the same bytes.
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: run-fuzzer-test.sh SETTINGS_SEEDS [RUN_FUZZER]" >&2
  exit 2
fi
settings_seeds=$1
run_fuzzer=${2:-$(cd "$(dirname "$0")" && pwd)/run-fuzzer.sh}
# Its sandbox's name holds what a modder's checkout path may: the printed commands must still
# work there.
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$(dirname "$0")/../scripts/cases.sh"
sandbox "$(dirname "$0")"
cd "$SANDBOX" || exit 1
# The stand-in writes $INPUT (printf escapes) where libFuzzer keeps a failing input, says what
# $SAYS, and exits with $STATUS.
cat >fuzzer <<'EOF_FUZZER'
#!/bin/sh
for arg; do case $arg in -exact_artifact_path=*) out=${arg#*=} ;; esac; done
# shellcheck disable=SC2059 # INPUT is written in printf's escapes
[ -n "$INPUT" ] && printf "$INPUT" >"$out"
[ -n "$SAYS" ] && echo "$SAYS" >&2
exit "$STATUS"
EOF_FUZZER
chmod +x fuzzer
mkdir seeds
printf 'DailyMaintenanceCost=1\n' >seeds/one
status=0
bad() {
  printf 'FAILED: %s\n' "$*"
  status=1
}
# --table or - | the input (printf escapes) | what the fuzzer says | its status | the status and
# a line run-fuzzer.sh must end with | the cents of the row it adds (with --table)
while IFS='|' read -r table input says code expected line cents; do
  printf 'Earlier|750|DailyMaintenanceCost=750\\n\n' >table.txt
  rm -rf added && cp -R seeds added
  set -- 0 ./fuzzer added
  [ "$table" = - ] || set -- --table table.txt "$@"
  out=$(INPUT=$input SAYS=$says STATUS=$code sh "$run_fuzzer" "$@" 2>&1)
  got=$?
  case=$(printf '%s|%s|%s' "$table" "$input" "$says")
  if [ "$got" != "$expected" ] || ! printf '%s\n' "$out" | grep -qF -- "$line"; then
    bad "$case: expected status $expected and \"$line\", got $got:"
    printf '%s\n' "$out"
    continue
  fi
  if [ -z "$input" ] || [ "$expected" = 0 ]; then continue; fi
  # shellcheck disable=SC2059 # the input is written in printf's escapes, as the stand-in does
  printf "$input" >wanted
  command=$(printf '%s\n' "$out" | tail -n 1)
  case $command in "  cp "* | "  printf "*) ;; *) continue ;; esac
  (eval "$command") || { bad "$case: its command failed: $command"; continue; }
  if [ "$table" = - ]; then
    new=$(find added -type f -newer seeds/one ! -name one)
    cmp -s wanted "$new" 2>/dev/null || bad "$case: the seed it adds is not the failing input"
  else
    row=$(tail -n 1 table.txt)
    [ "$(printf '%s\n' "$row" | cut -d '|' -f 2)" = "$cents" ] ||
      bad "$case: the row it adds has the wrong cents: $row"
    # A row that still says CENTS is for its reader to finish; the table refuses it until then.
    [ "$cents" = CENTS ] && continue
    rm -rf made && mkdir made
    "$settings_seeds" table.txt made || { bad "$case: the table it leaves is unreadable: $row"; continue; }
    cmp -s wanted "made/$(printf '%s\n' "$row" | cut -d '|' -f 1)" ||
      bad "$case: the row it adds does not hold the failing input's bytes: $row"
  fi
done <<'TABLE'
-||Done 0 runs|0|0|Done 0 runs|
-|DailyMaintenanceCost=1\n||1|1|the seed added/one fails|
-|Daily=\t 5%%'\\\174\r\n\000\377x||1|1|add it to the seeds with:|
--table|DailyMaintenanceCost= 7\n|fee 7, the rules say 1234|1|1|add it to the settings cases with:|unchanged
--table|DailyMaintenanceCost=-5\n\000|fee 5, the rules say -5|1|1|add it to the settings cases with:|-5
--table|Daily=\t 5%%'\\\174\r\n\000\377x\\x41|fee 5, the rules say 0|1|1|add it to the settings cases with:|0
--table|\001|==ERROR: AddressSanitizer|1|1|with this, CENTS made the cents the rules give for it:|CENTS
-||fee 5, the rules say 0|77|77|and kept no input|
TABLE
[ $status = 0 ] && echo "run-fuzzer.sh keeps and names every failing input as expected"
exit $status
