#!/bin/sh
# toolchain-test.sh SOURCE: the MinGW-w64 toolchain file on a PATH with cmake and the Linux
# compilers but no cross compiler. Configuring must stop, naming the package to install, rather
# than build the "Windows" tree with gcc. It works in the current folder.
set -u
[ $# -eq 1 ] || { echo "usage: toolchain-test.sh SOURCE" >&2; exit 2; }
src=$1
rm -rf bin tree && mkdir bin
for tool in cmake make gcc g++ cc c++ sh; do
  found=$(command -v $tool) && ln -s "$found" bin/$tool
done
out=$(PATH="$PWD/bin" cmake -S "$src" -B tree --toolchain "$src/cmake/mingw-w64-x86_64.cmake" \
  -DCAMP_TESTS=OFF 2>&1)
code=$?
rm -rf bin tree
if [ $code -ne 0 ] && printf '%s\n' "$out" | grep -q "x86_64-w64-mingw32-gcc not found: install the Debian package"; then
  echo "the toolchain file stops without the cross compiler, naming its package"
  exit 0
fi
printf 'configuring without the cross compiler: exit status %s, said:\n%s\n' "$code" "$out"
exit 1
