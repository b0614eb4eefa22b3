#!/bin/sh
# expect: sha256sum -c SHA256SUMS failed
# A broken release step for check-dist.sh: the right files, but SHA256SUMS holds a sum of the
# zip that is not the zip's.
set -eu
# Only the names a release holds, and only in the folder check-dist.sh made.
case $2 in */dist-check/dist) ;; *) echo "only for check-dist.sh's own dist-check/dist" >&2; exit 2 ;; esac
rm -f "$2"/CampUpkeep* "$2/SHA256SUMS"
cp "$1/$(sed -n 1p "$1/release-files.txt")" "$2/CampUpkeep.asi"
zip=$(sed -n 2p "$1/release-files.txt")
cp "$1/$zip" "$2/"
(cd "$2" && sha256sum -- * >SHA256SUMS)
# The zip's sum (or that of the file WRONG_SUM, as wrong-dll-sum.sh asks) with its first digit
# changed, whatever that digit is.
awk -v name="${WRONG_SUM:-${zip##*/}}" '$2 == name {
  printf "%s%s  %s\n", substr($1, 1, 1) == "0" ? "1" : "0", substr($1, 2), $2; next
} { print }' "$2/SHA256SUMS" >"$2/SHA256SUMS.new"
mv "$2/SHA256SUMS.new" "$2/SHA256SUMS"
