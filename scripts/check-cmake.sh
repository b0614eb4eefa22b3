#!/bin/sh
# check-cmake.sh [PRESETS]: stops, saying what to do, if the cmake on PATH is older than the
# cmakeMinimumRequired of PRESETS (CMakePresets.json) needs. Without a cmake it says nothing:
# prepare.sh installs one, then calls this again.
set -eu
usage() { sed -n '2,4s/^# //p' "$0"; }
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  -*) echo "check-cmake.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { usage >&2; exit 2; }
presets=${1:-$(dirname "$0")/../CMakePresets.json}
command -v cmake >/dev/null 2>&1 || exit 0
# The object on one line, whatever the layout; its keys in any order.
needed=$(tr -d ' \t\r\n' <"$presets" | sed -n 's/.*"cmakeMinimumRequired":{\([^}]*\)}.*/\1/p')
major=$(printf '%s\n' "$needed" | LC_ALL=C sed -n 's/.*"major":\([0-9][0-9]*\).*/\1/p')
minor=$(printf '%s\n' "$needed" | LC_ALL=C sed -n 's/.*"minor":\([0-9][0-9]*\).*/\1/p')
if [ -z "$major" ] || [ -z "$minor" ]; then
  echo "check-cmake.sh: cannot read the CMake version needed (cmakeMinimumRequired) from $presets" >&2
  exit 1
fi
full=$(cmake --version | LC_ALL=C sed -n '1s/^cmake version \([0-9][0-9.]*\).*/\1/p')
version=$(printf '%s\n' "$full" | LC_ALL=C sed -n 's/^\([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p')
# Compared as numbers: 3.9 is older than 3.25.
if [ -z "$version" ] || [ "${version%%.*}" -lt "$major" ] ||
  { [ "${version%%.*}" -eq "$major" ] && [ "${version#*.}" -lt "$minor" ]; }; then
  echo "CMake $major.$minor or later is needed; this is ${full:-a cmake that gives no version}." >&2
  echo "Get a newer one from your distribution's backports, if it has them, or with" >&2
  echo "pip install cmake; then check that cmake --version shows it." >&2
  exit 1
fi
