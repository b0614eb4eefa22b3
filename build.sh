#!/bin/sh
# ./build.sh: the release build. See usage below.
set -eu
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./build.sh [--no-demo]
Builds dist/CampUpkeep.asi in release mode, the release zip and SHA256SUMS, then shows the
built plug-in charging a simulated week in a stand-in script hook under Wine.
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
scripts/check-cmake.sh || exit 1
scripts/ensure-packages.sh --again ./build.sh --or "wine wine64" "./build.sh --no-demo" \
  $packages || exit 1
scripts/check-cmake.sh || exit 1

# The same tree and options as ./test.sh, so that a release build never leaves its tests stale:
# the stand-in host and runner of the demo are built with the tests.
cmake --preset windows -DCAMP_TESTS=ON >/dev/null ||
  fail "configuring the Windows build failed (see above). If build/windows was made by another" \
    "generator or machine, delete it and run ./build.sh again."
cmake --build --preset windows -j "$(nproc)" ||
  fail "the Windows build failed; the compiler's messages are above."
packaging/make-dist.sh build/windows dist

if [ $demo = yes ]; then
  echo
  if [ ! -d build/windows/wineprefix ]; then
    log=build/windows/wineprefix-init.log
    build/windows/wine-run.sh --init >"$log" 2>&1 || {
      rm -rf build/windows/wineprefix
      cat "$log" >&2
      fail "Wine could not create its prefix (its messages are above). dist/ is built;" \
        "run ./build.sh --no-demo to build without the demo."
    }
  fi
  game=build/windows/wine-games/demo-run
  mkdir -p "$game"
  root=$PWD
  (cd "$game" && sh "$root/tests/wine/verdict.sh" ../../wine-run.sh ../../bin/runner.exe \
    "Z:$root/dist/CampUpkeep.asi" "Z:$root/tests/wine/demo.txt" --timeline) ||
    fail "the demo did not run to its end under Wine (see above). dist/ is built;" \
      "./build.sh --no-demo skips the demo."
fi

echo
echo "Release files in $PWD/dist/:"
sed 's/^[0-9a-f]*  /  /' dist/SHA256SUMS
