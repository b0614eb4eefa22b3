#!/bin/sh
# run-fuzzer.sh [--table FILE] RUNS FUZZER SEEDS ARGS...: FUZZER on the inputs in SEEDS, then on
# exactly RUNS more from the fixed seed 1. RUNS 0 replays the seeds alone: the same inputs for
# any build. With RUNS above 0 it explores: the inputs after the seeds follow from the coverage
# that the build's code gives, so they are the same from run to run only for the same build,
# and it plays them twice to prove it. The fuzzer says as it exits how many inputs it played and
# a digest of them (tests/fuzz/played.h); a run that played other than its seeds and RUNS fails.
# It works in the current folder: new inputs go to found/, made afresh, and a failing input is
# kept as failing-input, with the one command that adds it to SEEDS (or the seed it is); SEEDS is
# only read. With --table, SEEDS is made from the settings cases FILE and must hold each of its
# rows, and the command adds the input to FILE as a row, with the cents the rules give for it.
set -eu
usage="usage: run-fuzzer.sh [--table FILE] RUNS FUZZER SEEDS ARGS..."
if [ "${1:-}" = --help ]; then
  echo "$usage"
  exit 0
fi
table=""
if [ "${1:-}" = --table ]; then
  if [ $# -lt 2 ] || [ ! -f "$2" ]; then
    echo "run-fuzzer.sh: --table needs a file" >&2
    exit 2
  fi
  table=$2
  shift 2
fi
if [ $# -lt 3 ]; then
  echo "$usage" >&2
  exit 2
fi
runs=$1
fuzzer=$2
seeds=$3
shift 3
case $runs in '' | *[![:digit:]]*) echo "run-fuzzer.sh: RUNS must be a count, not: $runs" >&2; exit 2 ;; esac
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
[ -d "$seeds" ] || { bad "run-fuzzer.sh: no seeds folder $seeds" >&2; exit 2; }
# A path as one shell word in single quotes, for the command printed to be pasted as it is.
quote() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
# libFuzzer reads no empty file: it plays the empty input first, then each seed that is not
# empty, and counts them in its -runs.
count=$(($(find "$seeds" -type f ! -size 0 | wc -l)))
[ "$count" -gt 0 ] || { bad "run-fuzzer.sh: the seeds folder $seeds holds no inputs" >&2; exit 2; }
if [ -n "$table" ]; then
  lost=$(sed -n 's/^\([^#|][^|]*\)|.*/\1/p' "$table" | while read -r row; do
    [ -f "$seeds/$row" ] || printf ' %s' "$row"
  done)
  [ -z "$lost" ] || {
    bad "run-fuzzer.sh: the seeds folder $seeds lacks the rows$lost of $table" >&2
    exit 2
  }
fi
played=$((1 + count + runs))
# The same inputs from run to run need more. Nothing by the clock: no reload of the corpus, and
# the heap neither purged by libFuzzer nor given back to the system by AddressSanitizer every so
# many seconds, which changes what later allocations hold and where (a slow run on a busy
# machine then played other inputs). And no address randomisation: libFuzzer takes the operands
# of the code's comparisons, pointers among them, as material for new inputs. Where the system
# refuses the latter, the seeds are still played first and in full; only the inputs after them
# vary. No alarm and no thread watching the memory either: with them, one run in sixteen on a
# machine under a load of 200 played other inputs; a hang is left to ctest's time-out. Its
# output is kept too, for the cents that a settings row needs.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_release_to_os_interval_ms=-1
export ASAN_OPTIONS
play() {
  rm -rf found
  rm -f failing-input fuzzer.log fuzzer.status
  mkdir found
  {
    status=0
    sh "$(dirname "$0")/../harness/fixed-layout.sh" "$fuzzer" "$@" -seed=1 -reload=0 \
      -purge_allocator_interval=-1 -timeout=0 -rss_limit_mb=0 -runs="$played" -exact_artifact_path="$PWD/failing-input" \
      "$PWD/found" "$seeds" || status=$?
    echo "$status" >fuzzer.status
  } 2>&1 | tee fuzzer.log
  status=$(cat fuzzer.status)
  said=""
  [ "$status" -eq 0 ] || return 0
  said=$(sed -n 's/^played \([0-9]*\) inputs, digest \([0-9a-f]*\)$/\1 \2/p' fuzzer.log | tail -n 1)
}
play "$@"
if [ "$status" -eq 0 ]; then
  got=${said%% *}
  if [ "$got" != "$played" ]; then
    bad "run-fuzzer.sh: the fuzzer played ${got:-an unknown number of} inputs, not $played: the" \
      "empty one, the $count seeds in $seeds that are not empty and $runs runs"
    exit
  fi
  [ "$runs" -gt 0 ] || exit 0
  if grep -q '^fixed-layout.sh: .* is refused here' fuzzer.log; then
    echo "run-fuzzer.sh: addresses vary here, so a second run is not held to the same inputs"
    exit 0
  fi
  first=$said
  play "$@"
  if [ "$status" -eq 0 ]; then
    [ "$said" = "$first" ] && exit 0
    bad "run-fuzzer.sh: a second run of the same build played other inputs: $said, not $first"
    exit
  fi
fi
# The fuzzer failed, which says why: the run ends with its status, and says how to keep the input.
if [ ! -f failing-input ]; then
  bad "run-fuzzer.sh: the fuzzer failed (exit status $status) and kept no input"
  exit "$status"
fi
seed=$(find "$seeds" -type f -exec cmp -s failing-input {} \; -print | head -n 1)
if [ -n "$seed" ]; then
  bad "run-fuzzer.sh: the seed $seed fails; a copy is kept in $PWD/failing-input"
elif [ -n "$table" ]; then
  # The row's bytes in the table's escapes; a ' as \x27, so that the row fits in '...'.
  bytes=$(od -An -v -tu1 failing-input | tr -s ' ' '\n' | grep . | while read -r byte; do
    case $byte in
      9) printf '\\t' ;;
      10) printf '\\n' ;;
      13) printf '\\r' ;;
      92) printf '%s' "\\\\" ;;
      39 | 124) printf '\\x%02X' "$byte" ;;
      *) if [ "$byte" -ge 32 ] && [ "$byte" -le 126 ]; then
        # shellcheck disable=SC2059 # the format is the byte's own octal escape
        printf "\\$(printf %o "$byte")"
      else
        printf '\\x%02X' "$byte"
      fi ;;
    esac
  done)
  # The settings fuzzer, like the table, starts from a fee of 1234 that no rule gives.
  cents=$(LC_ALL=C sed -n 's/^fee -\{0,1\}[0-9]*, the rules say \(-\{0,1\}[0-9]*\)$/\1/p' fuzzer.log |
    tail -n 1)
  [ "$cents" = 1234 ] && cents=unchanged
  name=Found$(cksum <failing-input | cut -d ' ' -f 1)
  how="with"
  [ -n "$cents" ] || how="with this, CENTS made the cents the rules give for it"
  bad "run-fuzzer.sh: the failing input is kept in $PWD/failing-input; add it to the settings" \
    "cases $how:"
  printf "  printf '%%s\\\\n' '%s' >>%s\n" "$name|${cents:-CENTS}|$bytes" "$(quote "$table")"
else
  name=found-$(cksum <failing-input | cut -d ' ' -f 1)
  bad "run-fuzzer.sh: the failing input is kept in $PWD/failing-input; add it to the seeds with:"
  echo "  cp $(quote "$PWD/failing-input") $(quote "$seeds/$name")"
fi
exit "$status"
