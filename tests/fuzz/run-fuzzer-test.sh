#!/bin/sh
# run-fuzzer-test.sh SETTINGS_SEEDS [RUN_FUZZER]: run-fuzzer.sh (or RUN_FUZZER in its place, for
# a planted fault) with a stand-in fuzzer that plays and ends as each row below says, in a fresh
# folder of its own. A run must fail on seeds it cannot read and on a fuzzer that played other
# inputs than its seeds and runs, or other ones a second time. The one command that it prints
# for a failing input must add exactly that input's bytes: to the seeds folder, or, with --table,
# to the settings cases as a row, which SETTINGS_SEEDS (the program that makes the settings
# fuzzer's seeds from the table) must turn back into the same bytes.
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
# The stand-in plays as libFuzzer counts: the empty input, each seed that is not empty, then
# more up to -runs in all. It writes $INPUT (printf escapes) where libFuzzer keeps a failing
# input, says what $SAYS (lines by \n) with @played@ that count and @run@ the number of this
# run, and exits with $STATUS.
cat >fuzzer <<'EOF_FUZZER'
#!/bin/sh
for arg; do
  case $arg in
    -exact_artifact_path=*) out=${arg#*=} ;;
    -runs=*) runs=${arg#*=} ;;
  esac
  seeds=$arg
done
played=$((1 + $(find "$seeds" -type f ! -size 0 | wc -l)))
[ "$runs" -gt "$played" ] && played=$runs
run=$(($(cat runs-made 2>/dev/null || echo 0) + 1))
echo "$run" >runs-made
# shellcheck disable=SC2059 # INPUT is written in printf's escapes
[ -n "$INPUT" ] && printf "$INPUT" >"$out"
[ -n "$SAYS" ] && printf '%b\n' "$SAYS" | sed "s/@played@/$played/; s/@run@/$run/" >&2
exit "$STATUS"
EOF_FUZZER
chmod +x fuzzer
mkdir seeds
printf 'DailyMaintenanceCost=750\n' >seeds/Earlier
: >seeds/Nothing
# A check of a row past its status and line reports as fail_case would, but through bad, which
# scripts.planted-coverage reads: it holds each such report to a planted fault of its own.
# how: - (RUNS 0), --table, explore (RUNS 3), or seeds it cannot read (empty: only an empty
# file, no-seeds: no folder, row-lost: a row of the table without its seed) | the input (printf
# escapes) | what the fuzzer says | its status | the status and a line run-fuzzer.sh must end
# with (SANDBOX: the sandbox, where it runs) | the cents of the row it adds (with --table)
while IFS='|' read -r table input says code expected line cents; do
  case $line in *SANDBOX*) line=${line%%SANDBOX*}$SANDBOX${line#*SANDBOX} ;; esac
  printf 'Earlier|750|DailyMaintenanceCost=750\\n\nNothing|unchanged|\n' >table.txt
  rm -rf added runs-made && cp -R seeds added
  set -- 0 ./fuzzer added
  case $table in
    --table) set -- --table table.txt "$@" ;;
    explore) set -- 3 ./fuzzer added ;;
    empty) rm added/Earlier ;;
    no-seeds) rm -r added ;;
    row-lost)
      printf '%s\n' 'Lost|7|DailyMaintenanceCost=7\n' >>table.txt
      set -- --table table.txt "$@"
      ;;
  esac
  expect "$expected" "$line" env INPUT="$input" SAYS="$says" STATUS="$code" sh "$run_fuzzer" "$@" ||
    continue
  case=$(printf '%s|%s|%s' "$table" "$input" "$says")
  if [ -z "$input" ] || [ "$expected" = 0 ]; then continue; fi
  # shellcheck disable=SC2059 # the input is written in printf's escapes, as the stand-in does
  printf "$input" >wanted
  command=$(printf '%s\n' "$OUTPUT" | tail -n 1)
  case $command in "  cp "* | "  printf "*) ;; *) continue ;; esac
  (eval "$command") || { bad "FAILED: $case: its command failed: $command"; continue; }
  if [ "$table" = - ]; then
    new=$(find added -type f -newer seeds/Earlier ! -name Earlier ! -name Nothing)
    cmp -s wanted "$new" 2>/dev/null ||
      bad "FAILED: $case: the seed it adds is not the failing input"
  else
    row=$(tail -n 1 table.txt)
    [ "$(printf '%s\n' "$row" | cut -d '|' -f 2)" = "$cents" ] ||
      bad "FAILED: $case: the row it adds has the wrong cents: $row"
    # A row that still says CENTS is for its reader to finish; the table refuses it until then.
    [ "$cents" = CENTS ] && continue
    rm -rf made && mkdir made
    "$settings_seeds" table.txt made ||
      { bad "FAILED: $case: the table it leaves is unreadable: $row"; continue; }
    cmp -s wanted "made/$(printf '%s\n' "$row" | cut -d '|' -f 1)" ||
      bad "FAILED: $case: the row it adds does not hold the failing input's bytes: $row"
  fi
done <<'TABLE'
-||played @played@ inputs, digest 1|0|0|played 2 inputs, digest 1|
-||played 1 inputs, digest 1|0|1|run-fuzzer.sh: the fuzzer played 1 inputs, not 2: the empty one, the 1 seeds in added that are not empty and 0 runs|
-||Done 0 runs|0|1|run-fuzzer.sh: the fuzzer played an unknown number of inputs, not 2: the empty one, the 1 seeds in added that are not empty and 0 runs|
explore||played @played@ inputs, digest 1|0|0|played 5 inputs, digest 1|
explore||played @played@ inputs, digest @run@|0|1|run-fuzzer.sh: a second run of the same build played other inputs: 5 2, not 5 1|
explore||fixed-layout.sh: setarch -R is refused here\nplayed @played@ inputs, digest @run@|0|0|run-fuzzer.sh: addresses vary here, so a second run is not held to the same inputs|
empty|||0|2|run-fuzzer.sh: the seeds folder added holds no inputs|
no-seeds|||0|2|run-fuzzer.sh: no seeds folder added|
row-lost|||0|2|run-fuzzer.sh: the seeds folder added lacks the rows Lost of table.txt|
-|DailyMaintenanceCost=750\n||1|1|run-fuzzer.sh: the seed added/Earlier fails; a copy is kept in SANDBOX/failing-input|
-|Daily=\t 5%%'\\\174\r\n\000\377x||1|1|run-fuzzer.sh: the failing input is kept in SANDBOX/failing-input; add it to the seeds with:|
--table|DailyMaintenanceCost= 7\n|fee 7, the rules say 1234|1|1|run-fuzzer.sh: the failing input is kept in SANDBOX/failing-input; add it to the settings cases with:|unchanged
--table|DailyMaintenanceCost=-5\n\000|fee 5, the rules say -5|1|1|run-fuzzer.sh: the failing input is kept in SANDBOX/failing-input; add it to the settings cases with:|-5
--table|Daily=\t 5%%'\\\174\r\n\000\377x\\x41|fee 5, the rules say 0|1|1|run-fuzzer.sh: the failing input is kept in SANDBOX/failing-input; add it to the settings cases with:|0
--table|\001|==ERROR: AddressSanitizer|1|1|run-fuzzer.sh: the failing input is kept in SANDBOX/failing-input; add it to the settings cases with this, CENTS made the cents the rules give for it:|CENTS
-||fee 5, the rules say 0|77|77|run-fuzzer.sh: the fuzzer failed (exit status 77) and kept no input|
TABLE
finish "run-fuzzer.sh holds each run to its seeds and runs, and keeps and names every failing input"
