#!/bin/sh
# ./build.sh: the release build. See usage below.
set -eu
given="./build.sh${*:+ $*}"  # for a run that waits for this one
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./build.sh [--no-demo]
Builds dist/CampUpkeep.asi in release mode, the release zip and SHA256SUMS, then shows the
built plug-in charging a simulated week in a stand-in script hook under Wine. One run at a time
uses the checkout's build folder: another run (./build.sh, ./test.sh, ./bench.sh) waits for it,
saying which.
  --no-demo  skip the demo, and so Wine
  --help     show this text
TEXT
}

fail() {
  echo "build.sh: $*" >&2
  exit 1
}

demo=yes
for arg in "$@"; do
  case $arg in
    --no-demo) demo=no ;;
    --help | -h) usage; exit 0 ;;
    *) echo "build.sh: unknown argument: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

packages="cmake make g++-mingw-w64-x86-64 zip git"
[ $demo = yes ] && packages="$packages wine wine64"
# shellcheck disable=SC2086 # $packages is a list of package names, one word each
scripts/prepare.sh --again ./build.sh --or "wine wine64" "./build.sh --no-demo" $packages || exit 1
# Sourced, to hold the lock in this shell.
# shellcheck disable=SC1091 # build-lock.sh is checked on its own
. scripts/build-lock.sh
lock_build build.sh "$given"

# The same tree and options as ./test.sh, so that a release build never leaves its tests stale:
# the stand-in host and runner of the demo are built with the tests.
scripts/build-preset.sh ./build.sh windows -DCAMP_TESTS=ON || exit 1
packaging/make-dist.sh build/windows dist

if [ $demo = yes ]; then
  echo
  # The demo is the test wine.demo, after the Wine prefix it needs.
  ctest --test-dir build/windows --no-tests=error -R '^wine\.(prefix|demo)$' 9>&- \
    --output-on-failure >build/windows/demo-ctest.log 2>&1 || {
    cat build/windows/demo-ctest.log >&2
    fail "the demo did not run to its end under Wine (see above). dist/ is built;" \
      "./build.sh --no-demo skips the demo."
  }
  cat build/windows/test-folders/wine.demo/run.log
fi

echo
echo "Release files in $PWD/dist/:"
LC_ALL=C sed 's/^[0-9a-f]*  /  /' dist/SHA256SUMS
