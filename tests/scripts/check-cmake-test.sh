#!/bin/sh
# check-cmake-test.sh SOURCE: scripts/check-cmake.sh with a stand-in cmake of each version below
# first on PATH, against CMakePresets.json as it is and laid out in other ways. Versions are
# compared as numbers (3.9 is older than 3.25), and a needed version it cannot read is an error,
# never a pass. It works in the current folder.
set -u
[ $# -eq 1 ] || { echo "usage: check-cmake-test.sh SOURCE" >&2; exit 2; }
src=$1
mkdir -p bin
status=0
# Presets that need 3.25, laid out as the repository has them, on many lines with the keys in
# another order, and without the setting.
cp "$src/CMakePresets.json" as-is.json
printf '{\n  "version": 6,\n  "cmakeMinimumRequired": {\n    "minor": 25,\n    "major": 3\n  }\n}\n' \
  >reordered.json
printf '{\n  "version": 6\n}\n' >unset.json
# what cmake --version says | the presets | "ok", "old" or "unreadable"
while IFS='|' read -r says presets expected; do
  printf '#!/bin/sh\necho "%s"\n' "$says" >bin/cmake
  chmod +x bin/cmake
  out=$(PATH="$PWD/bin:$PATH" sh "$src/scripts/check-cmake.sh" "$presets" 2>&1)
  code=$?
  case $expected in
    ok) good=$([ $code -eq 0 ] && [ -z "$out" ] && echo yes) ;;
    old) good=$([ $code -ne 0 ] && printf '%s' "$out" | grep -q "CMake 3.25 or later is needed" && echo yes) ;;
    unreadable) good=$([ $code -ne 0 ] && printf '%s' "$out" | grep -q "cannot read the CMake version needed" && echo yes) ;;
  esac
  if [ -z "$good" ]; then
    printf '%s with %s: expected %s, got exit status %s and:\n%s\n' "$says" "$presets" \
      "$expected" "$code" "$out"
    status=1
  fi
done <<'TABLE'
cmake version 3.25.0|as-is.json|ok
cmake version 3.25.1|as-is.json|ok
cmake version 3.31.6|as-is.json|ok
cmake version 3.100.0|as-is.json|ok
cmake version 4.0.2|as-is.json|ok
cmake version 3.26.0-rc1|as-is.json|ok
cmake version 3.24.9|as-is.json|old
cmake version 3.22.1|as-is.json|old
cmake version 3.9.6|as-is.json|old
cmake version 3.2.0|as-is.json|old
cmake version 2.99.0|as-is.json|old
cmake version 2.8.12|as-is.json|old
something else|as-is.json|old
cmake version 3.24.0|reordered.json|old
cmake version 3.25.0|reordered.json|ok
cmake version 3.10.0|unset.json|unreadable
cmake version 4.0.0|unset.json|unreadable
TABLE
[ $status = 0 ] && echo "every cmake version judged as expected"
exit $status
