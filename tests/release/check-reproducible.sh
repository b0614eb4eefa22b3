#!/bin/sh
# check-reproducible.sh SOURCE: two release builds of the same sources, copied to two different
# folders, must give byte-identical CampUpkeep.asi and release zip. It works in repro/ of the
# current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: check-reproducible.sh SOURCE" >&2; exit 2; }
src=$1
work=$PWD/repro
rm -rf "$work"
first="$work/first"
second="$work/second/elsewhere"
for copy in "$first" "$second"; do
  mkdir -p "$copy"
  (cd "$src" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C "$copy"
  (cd "$copy" && cmake --preset windows -DCAMP_TESTS=OFF >/dev/null &&
    cmake --build --preset windows -j 4 >/dev/null)
done

status=0
for built in $(cat "$first/build/windows/release-files.txt"); do
  a=$first/build/windows/$built
  b=$second/build/windows/$built
  if cmp "$a" "$b"; then
    echo "same bytes: $(basename "$a") $(sha256sum < "$a" | cut -c1-16)"
  else
    echo "DIFFERENT: $(basename "$a")"
    status=1
  fi
done
rm -rf "$work"
exit $status
