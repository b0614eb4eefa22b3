#!/bin/sh
# ./bench.sh: builds and runs the benchmarks of the plug-in's per-frame, per-charge and settings
# costs. Ends with "idle-pass ratio R", "settings-load ratio R" and "charge ns N".
set -eu
cd "$(dirname "$0")"
scripts/ensure-packages.sh cmake make g++ libbenchmark-dev
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
build/bench/bench/bench "$@"
