#!/bin/sh
# make-dist.sh BUILD DIST: fills DIST afresh with what the release build in BUILD made, as its
# release-files.txt names it (the DLL and the zip of this version), and their SHA256SUMS.
set -eu
build=$1
dist=$2
rm -rf "$dist"
mkdir -p "$dist"
names=""
while IFS= read -r file; do
  cp "$build/$file" "$dist/"
  names="$names ${file##*/}"
done <"$build/release-files.txt"
# shellcheck disable=SC2086
(cd "$dist" && sha256sum $names >SHA256SUMS)
