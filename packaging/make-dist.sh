#!/bin/sh
# make-dist.sh BUILD DIST: fills DIST with what the release build in BUILD made, as its
# release-files.txt names it (the DLL and the zip of this version), and their SHA256SUMS.
# DIST must be new, empty, or a dist/ this script made (its SHA256SUMS names every other file
# in it): only then are its old files replaced. Otherwise it stops and changes nothing.
set -eu
usage() {
  sed -n '2,5s/^# //p' "$0"
}
stop() {
  echo "make-dist.sh: $*" >&2
  exit 1
}
case ${1:-} in --help | -h) usage; exit 0 ;; esac
[ $# -eq 2 ] || { usage >&2; exit 2; }
build=$1
dist=$2

# Everything is checked before anything changes.
list=$build/release-files.txt
[ -f "$list" ] || stop "$list is missing: build the release first (./build.sh)"
while IFS= read -r file; do
  [ -f "$build/$file" ] || stop "$build/$file, named in $list, is missing"
done <"$list"
old=""
if [ -e "$dist" ] || [ -L "$dist" ]; then
  [ -d "$dist" ] && [ ! -L "$dist" ] || stop "$dist is not a folder; it is left as it is"
  held=$(cd "$dist" && ls -A | LC_ALL=C sort)
  if [ -n "$held" ]; then
    [ -f "$dist/SHA256SUMS" ] && [ ! -L "$dist/SHA256SUMS" ] ||
      stop "$dist holds files that it did not make; give a new or empty folder"
    old=$(awk '{print $2}' "$dist/SHA256SUMS" | LC_ALL=C sort)
    [ "$old" = "$(printf '%s\n' "$held" | grep -vx SHA256SUMS || true)" ] ||
      stop "$dist holds files that its SHA256SUMS does not name; give a new or empty folder"
  fi
fi

for file in $old; do rm -f "$dist/$file"; done
rm -f "$dist/SHA256SUMS"
mkdir -p "$dist"
names=""
while IFS= read -r file; do
  cp "$build/$file" "$dist/"
  names="$names ${file##*/}"
done <"$list"
# shellcheck disable=SC2086
(cd "$dist" && sha256sum $names >SHA256SUMS)
