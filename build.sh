#!/bin/sh
# ./build.sh [--no-demo]: builds dist/CampUpkeep.asi in release mode, the release zip and
# SHA256SUMS, then shows the built plug-in charging a simulated week under Wine.
set -eu
cd "$(dirname "$0")"
demo=yes
[ "${1:-}" = --no-demo ] && demo=no

packages="cmake make g++-mingw-w64-x86-64 zip git"
[ $demo = yes ] && packages="$packages wine wine64"
scripts/ensure-packages.sh $packages

tests=OFF
[ $demo = yes ] && tests=ON  # the demo runs in the stand-in host, built with the tests
cmake --preset windows -DCAMP_TESTS=$tests >/dev/null
cmake --build --preset windows -j "$(nproc)"

rm -rf dist
mkdir -p dist
cp build/windows/bin/CampUpkeep.asi build/windows/CampUpkeep-*-win64.zip dist/
(cd dist && sha256sum CampUpkeep.asi CampUpkeep-*-win64.zip > SHA256SUMS)

if [ $demo = yes ]; then
  echo
  [ -d build/windows/wineprefix ] || build/windows/wine-run.sh --init >/dev/null 2>&1
  game=build/windows/wine-games/demo-run
  mkdir -p "$game"
  root=$PWD
  timeline=$(cd "$game" && ../../wine-run.sh ../../bin/runner.exe "Z:$root/dist/CampUpkeep.asi" \
    "Z:$root/tests/wine/demo.txt" --timeline) || { echo "$timeline"; exit 1; }
  echo "$timeline" | tr -d '\r'
fi

echo
echo "Built: $PWD/dist/CampUpkeep.asi"
echo "Release: $(ls "$PWD"/dist/CampUpkeep-*-win64.zip)"
