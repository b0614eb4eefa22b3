#!/bin/sh
# check-cmake-test.sh SOURCE: a copy of scripts/check-cmake.sh, in a git checkout of its own,
# with a stand-in cmake of each version below first on PATH, against CMakePresets.json as it is
# and laid out in other ways. Versions are compared as numbers (3.9 is older than 3.25), and a
# needed version it cannot read is an error, never a pass.
set -u
[ $# -eq 1 ] || { echo "usage: check-cmake-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" scripts/check-cmake.sh CMakePresets.json
cd "$COPY" || exit 1
bin=$SANDBOX/bin
mkdir "$bin" || exit 1
# Presets that need 3.25, laid out as the repository has them, on many lines with the keys in
# another order, and without the setting.
printf '{\n  "version": 6,\n  "cmakeMinimumRequired": {\n    "minor": 25,\n    "major": 3\n  }\n}\n' \
  >"$SANDBOX/reordered.json"
printf '{\n  "version": 6\n}\n' >"$SANDBOX/unset.json"
needs() { echo "CMake 3.25 or later is needed; this is $1."; }
unreadable="check-cmake.sh: cannot read the CMake version needed (cmakeMinimumRequired) from"
# what cmake --version says | the presets | the exit status | a line it prints (none: nothing)
while IFS='|' read -r says presets status line; do
  printf '#!/bin/sh\necho "%s"\n' "$says" >"$bin/cmake"
  chmod +x "$bin/cmake"
  case $presets in as-is) presets=CMakePresets.json ;; *) presets=$SANDBOX/$presets.json ;; esac
  case $line in
    old\ *) line=$(needs "${line#old }") ;;
    unreadable) line="$unreadable $presets" ;;
  esac
  expect "$status" "$line" env PATH="$bin:$PATH" sh scripts/check-cmake.sh "$presets"
done <<'TABLE'
cmake version 3.25.0|as-is|0|
cmake version 3.25.1|as-is|0|
cmake version 3.31.6|as-is|0|
cmake version 3.100.0|as-is|0|
cmake version 4.0.2|as-is|0|
cmake version 3.26.0-rc1|as-is|0|
cmake version 3.24.9|as-is|1|old 3.24.9
cmake version 3.22.1|as-is|1|old 3.22.1
cmake version 3.9.6|as-is|1|old 3.9.6
cmake version 3.2.0|as-is|1|old 3.2.0
cmake version 2.99.0|as-is|1|old 2.99.0
cmake version 2.8.12|as-is|1|old 2.8.12
something else|as-is|1|old a cmake that gives no version
cmake version 3.24.0|reordered|1|old 3.24.0
cmake version 3.25.0|reordered|0|
cmake version 3.10.0|unset|1|unreadable
cmake version 4.0.0|unset|1|unreadable
TABLE
finish "every cmake version judged as expected"
