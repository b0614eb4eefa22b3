#!/bin/sh
# toolchain-test.sh SOURCE: the MinGW-w64 toolchain file, in a copy of the top CMakeLists.txt
# and cmake/ (a git checkout of its own), on a PATH with cmake and the Linux compilers but no
# cross compiler. Configuring must stop, naming the package to install, rather than build the
# "Windows" tree with gcc.
set -u
[ $# -eq 1 ] || { echo "usage: toolchain-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" CMakeLists.txt cmake
mkdir "$SANDBOX/bin" || exit 1
for tool in cmake make gcc g++ cc c++ sh; do
  found=$(command -v $tool) && ln -s "$found" "$SANDBOX/bin/$tool"
done
# shellcheck disable=SC2317 # called through expect
configure() {
  env PATH="$SANDBOX/bin" cmake -S "$COPY" -B "$SANDBOX/tree" \
    --toolchain "$COPY/cmake/mingw-w64-x86_64.cmake" -DCAMP_TESTS=OFF
}
# CMake wraps the message: the missing tool, then the package.
expect 1 "  x86_64-w64-mingw32-gcc not found: install the Debian package" configure
expect 1 "  g++-mingw-w64-x86-64 (on MSYS2: mingw-w64-x86_64-gcc)." configure
finish "the toolchain file stops without the cross compiler, naming its package"
