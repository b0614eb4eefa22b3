#!/bin/sh
# make-zip.sh OUT.zip CampUpkeep.asi VERSION: the release zip, byte for byte the same from any
# checkout.
set -eu
[ $# -eq 3 ] || { echo "usage: make-zip.sh OUT.zip CampUpkeep.asi VERSION" >&2; exit 2; }
case $1 in *.zip) ;; *) echo "make-zip.sh: $1 is not a .zip" >&2; exit 2 ;; esac
out=$1
asi=$2
version=$3
src=${SOURCE_DIR:?}

# One fixed time for every entry: SOURCE_DATE_EPOCH if given, else the commit's own time.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null || echo 1767225600)}

stage=$out.stage  # beside the zip, in the build tree
rm -rf "$stage"
mkdir "$stage"
trap 'rm -rf "$stage"' EXIT
cp "$asi" "$stage/CampUpkeep.asi"
# Windows line ends for the files a player opens in Notepad.
sed 's/$/\r/' "$src/packaging/maintenance_config.ini" > "$stage/maintenance_config.ini"
# The readme's title takes the version, and its underline (line 2) the title's length.
sed "s/@VERSION@/$version/g" "$src/packaging/README.txt" |
  awk 'NR == 2 { gsub(/./, "=", title); print title; next } { title = $0; print }' |
  sed 's/$/\r/' > "$stage/README.txt"
sed 's/$/\r/' "$src/LICENSE" > "$stage/LICENSE.txt"
chmod 644 "$stage"/*
touch -d "@$epoch" "$stage"/*

rm -f "$out"
(cd "$stage" && TZ=UTC zip -q -X -D "$out" CampUpkeep.asi maintenance_config.ini README.txt \
  LICENSE.txt)
