#!/bin/sh
# build-sh-test.sh SOURCE: SOURCE's ./build.sh, a copy in a checkout of its own (cases.sh), with
# stand-in tools first on PATH (standins.sh). It must configure the windows tree as ./test.sh does, with
# the tests, so that the demo's stand-in host and runner are built; fill dist/ from what that
# build made; fail when the release step fails or the demo does not run to its end, saying so;
# and otherwise end on the list of the release files.
set -u
[ $# -eq 1 ] || { echo "usage: build-sh-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1"
bin=$SANDBOX/bin
sh "$1/tests/scripts/standins.sh" "$bin"
# The demo's ctest run passes, or with STANDIN_CTEST=fail fails as a run under Wine would.
cat >"$bin/ctest.body" <<'EOF_BODY'
[ "$STANDIN_CTEST" = fail ] && echo "wine.demo ... Failed" && exit 8
exit 0
EOF_BODY
# A copy whose build/windows holds what a release build leaves, when $1 is "built".
copy() {
  sandbox "$src" build.sh scripts packaging CMakePresets.json .gitignore
  [ "$1" = built ] || return 0
  mkdir -p "$COPY/build/windows/bin" "$COPY/build/windows/test-folders/wine.demo"
  echo "a DLL" >"$COPY/build/windows/bin/CampUpkeep.asi"
  echo "a zip" >"$COPY/build/windows/CampUpkeep-1.0.0-win64.zip"
  printf 'bin/CampUpkeep.asi\nCampUpkeep-1.0.0-win64.zip\n' >"$COPY/build/windows/release-files.txt"
  echo "the demo week" >"$COPY/build/windows/test-folders/wine.demo/run.log"
}
src=$1
# run HOW-CTEST-ENDS ARGUMENT...
run() {
  how=$1
  shift
  (cd "$COPY" && env STANDIN_CTEST="$how" PATH="$bin:$PATH" ./build.sh "$@")
}

: >"$bin/calls.log"
copy built
expect 0 "  CampUpkeep-1.0.0-win64.zip" run pass --no-demo
grep -qx "cmake --preset windows -DCAMP_TESTS=ON" "$bin/calls.log" ||
  fail_case "./build.sh did not configure the windows tree with its tests: $(cat "$bin/calls.log")"
cmp -s "$COPY/dist/CampUpkeep.asi" "$COPY/build/windows/bin/CampUpkeep.asi" ||
  fail_case "./build.sh did not fill dist/ with what the build made"
expect 0 "the demo week" run pass
copy built
expect 1 "build.sh: the demo did not run to its end under Wine (see above). dist/ is built; ./build.sh --no-demo skips the demo." \
  run fail
copy none
expect 1 "make-dist.sh: build/windows/release-files.txt is missing: build the release first (./build.sh)" \
  run pass --no-demo
finish "./build.sh configures, fills dist/, runs its demo and fails as it should"
