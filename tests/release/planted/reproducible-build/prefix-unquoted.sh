#!/bin/sh
# expect: wine-run.sh cannot start Wine in its prefix from a checkout at
# prefix-unquoted.sh SOURCE: check-reproducible.sh's tests step on a copy of SOURCE whose
# wine-run.sh takes the build folder in double quotes, where the shell reads the $HOME of its
# path. It builds nothing: configuring the test tree makes wine-run.sh. It works in the current
# folder.
set -eu
[ $# -eq 1 ] || { echo "usage: prefix-unquoted.sh SOURCE" >&2; exit 2; }
rm -rf source
mkdir source
(cd "$1" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C source
sed -i 's|^export WINEPREFIX=.*|export WINEPREFIX="@CMAKE_BINARY_DIR@/wineprefix"|' \
  source/tests/wine/wine-run.sh.in
grep -qxF 'export WINEPREFIX="@CMAKE_BINARY_DIR@/wineprefix"' source/tests/wine/wine-run.sh.in
sh "$(dirname "$0")/../../check-reproducible.sh" tests "$PWD/source"
