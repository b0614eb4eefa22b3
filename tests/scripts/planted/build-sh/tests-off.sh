#!/bin/sh
# expect: ./build.sh did not configure the windows tree with its tests
# build-sh-test.sh SOURCE on a build.sh that configures the windows tree without its tests, so
# that the demo's stand-in host and runner would be stale or missing.
set -eu
planted=$(mktemp -d "$PWD/planted.XXXXXX")
trap 'rm -rf "$planted"' EXIT
sed 's/-DCAMP_TESTS=ON/-DCAMP_TESTS=OFF/' "$2/build.sh" >"$planted/build.sh"
if cmp -s "$planted/build.sh" "$2/build.sh"; then
  echo "build.sh no longer says -DCAMP_TESTS=ON: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$planted/build.sh"
