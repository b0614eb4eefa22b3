#!/bin/sh
# build-preset.sh SCRIPT PRESET [-DNAME=VALUE...]: configures the tree of CMakePresets.json's
# PRESET with these cache settings, then builds it, saying what failed for SCRIPT.
set -eu
usage() { sed -n '2,3s/^# //p' "$0"; }
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  -*) echo "build-preset.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -ge 2 ] || { usage >&2; exit 2; }
script=$1
preset=$2
shift 2
for option in "$@"; do
  case $option in
    -D*=*) ;;
    *) echo "build-preset.sh: not a cache setting: $option" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
cmake --preset "$preset" "$@" >/dev/null || {
  echo "$script: configuring the $preset build failed (see above). If build/$preset was made" \
    "by another generator or machine, delete it and run $script again." >&2
  exit 1
}
cmake --build --preset "$preset" -j "$(nproc)" || {
  echo "$script: the $preset build failed; the compiler's messages are above." >&2
  exit 1
}
