#!/bin/sh
# ./bench.sh: the benchmarks. See usage below.
set -eu
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./bench.sh [--benchmark_...]
Builds and runs the benchmarks of the plug-in's per-frame, per-charge and settings costs, each
15 times, interleaved in random order on one core, and ends with each goal: the ratio of the
fastest repetitions of two benchmarks, the spread of each, and whether it is met; then the lines
"idle-pass ratio R", "settings-load ratio R" and "charge ns N".
  --benchmark_...  passed to Google Benchmark, e.g. --benchmark_filter=charge
  --help           show this text
TEXT
}

for arg in "$@"; do
  case $arg in
    --benchmark_*) ;;
    --help | -h) usage; exit 0 ;;
    *) echo "bench.sh: unknown argument: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

scripts/prepare.sh --again ./bench.sh cmake make g++ libbenchmark-dev || exit 1
scripts/build-preset.sh ./bench.sh bench || exit 1
# The library itself refuses a --benchmark_ flag it does not know, with exit status 2.
exec build/bench/bench/bench "$@"
