#!/bin/sh
# check-cmake.sh: stops, saying what to do, if the cmake on PATH is older than CMakePresets.json
# needs. Without a cmake it says nothing: ensure-packages.sh installs one, and the script that
# called this calls it again after.
set -eu
command -v cmake >/dev/null 2>&1 || exit 0
cd "$(dirname "$0")/.."
needed=$(sed -n \
  's/.*"cmakeMinimumRequired": *{"major": *\([0-9]*\), *"minor": *\([0-9]*\).*/\1.\2/p' \
  CMakePresets.json)
version=$(cmake --version | sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
older=$(printf '%s\n%s\n' "$needed" "${version:-0}" | sort -t. -k1,1n -k2,2n -k3,3n | head -n 1)
if [ -z "$version" ] || { [ "$older" = "$version" ] && [ "$version" != "$needed" ]; }; then
  echo "CMake $needed or later is needed; this is ${version:-a cmake that gives no version}." >&2
  echo "Get a newer one from your distribution's backports, if it has them, or with" >&2
  echo "pip install cmake; then check that cmake --version shows it." >&2
  exit 1
fi
