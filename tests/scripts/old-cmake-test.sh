#!/bin/sh
# old-cmake-test.sh SOURCE: with a cmake 3.22 first on PATH, each of the three top-level scripts
# (copies, in a git checkout of their own) stops at once with the version message and exit
# status 1. The stand-in cmake and ctest log each call, and fail all but cmake --version, so
# that a script that went on can neither build nor run anything, and the log shows it.
set -u
[ $# -eq 1 ] || { echo "usage: old-cmake-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" build.sh test.sh bench.sh scripts CMakePresets.json
cd "$COPY" || exit 1
bin=$SANDBOX/bin
mkdir "$bin" || exit 1
cat >"$bin/cmake" <<FAKE
#!/bin/sh
echo "\$0 \$*" >>"\$(dirname -- "\$0")/calls.log"
[ "\$1" = --version ] && echo "cmake version 3.22.1" && exit 0
exit 1
FAKE
cp "$bin/cmake" "$bin/ctest"
chmod +x "$bin/cmake" "$bin/ctest"
for script in "./build.sh --no-demo" "./test.sh --quick" ./bench.sh; do
  : >"$bin/calls.log"
  # shellcheck disable=SC2086 # the script and its arguments
  expect 1 "CMake 3.25 or later is needed; this is 3.22.1." env PATH="$bin:$PATH" $script
  if grep -v ' --version$' "$bin/calls.log" | grep -q .; then
    fail_case "$script went on past the version check: $(cat "$bin/calls.log")"
  fi
done
finish "each script stopped at the version check"
