#!/bin/sh
# ./bench.sh: the benchmarks. See usage below.
set -eu
given="./bench.sh${*:+ $*}"  # for a run that waits for this one
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./bench.sh [--benchmark_NAME[=VALUE]...]
Builds and runs the benchmarks of the plug-in's per-frame, per-charge and settings costs, each
15 times, interleaved in random order on one core, and ends with each goal: the ratio of the
fastest repetitions of two benchmarks, the spread of each, and whether it is met; then, for
each figure that the run measured, the lines "idle-pass ratio R", "settings-load ratio R" and
"charge ns N". It fails if --benchmark_filter matches no benchmark. One run at a time uses the
checkout's build folder: another run (./build.sh, ./test.sh, ./bench.sh) waits for it, saying
which.
  --benchmark_NAME[=VALUE]
        passed to Google Benchmark, e.g. --benchmark_filter=charge; NAME is one of the
        library's: filter, list_tests, min_time, min_warmup_time, repetitions,
        enable_random_interleaving, report_aggregates_only, display_aggregates_only, format,
        out, out_format, color, counters_tabular, perf_counters, context, time_unit
  --help
        show this text
TEXT
}

# Checked here, before any build: the library (1.7) would refuse a name it does not know too,
# but only once everything is built. Its yes-or-no flags may stand alone; the others need a value.
for arg in "$@"; do
  case ${arg%%=*} in
    --benchmark_list_tests | --benchmark_enable_random_interleaving | \
      --benchmark_report_aggregates_only | --benchmark_display_aggregates_only | \
      --benchmark_counters_tabular) ;;
    --benchmark_filter | --benchmark_min_time | --benchmark_min_warmup_time | \
      --benchmark_repetitions | --benchmark_format | --benchmark_out | --benchmark_out_format | \
      --benchmark_color | --benchmark_perf_counters | --benchmark_context | --benchmark_time_unit)
      [ "$arg" != "${arg%%=*}" ] ||
        { echo "bench.sh: $arg needs a value: $arg=VALUE" >&2; usage >&2; exit 2; }
      ;;
    --help | -h) usage; exit 0 ;;
    --benchmark_*) echo "bench.sh: unknown benchmark flag: $arg" >&2; usage >&2; exit 2 ;;
    *) echo "bench.sh: unknown argument: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

scripts/prepare.sh --again ./bench.sh cmake make g++ libbenchmark-dev || exit 1
# Sourced, to hold the lock in this shell.
# shellcheck disable=SC1091 # build-lock.sh is checked on its own
. scripts/build-lock.sh
lock_build bench.sh "$given"
scripts/build-preset.sh ./bench.sh bench || exit 1
# The library itself refuses a flag's value it cannot read, with exit status 2. The lock stays
# held by the benchmark's process.
exec build/bench/bench/bench "$@"
