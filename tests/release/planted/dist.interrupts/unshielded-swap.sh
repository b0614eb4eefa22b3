#!/bin/sh
# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: dist/ is neither what it was nor the new release alone; there is:
# A broken release step for dist-interrupt-test.sh: it fills DIST.new and swaps it in with two
# renames, but an interrupt between them is not held off, and leaves no DIST at all.
set -eu
# Only in the folders that test made for it.
case ${2:-} in
  */interrupts/made/new | */interrupts/made/old | */interrupts/row*/case/dist) ;;
  *) echo "only for dist-interrupt-test.sh" >&2; exit 2 ;;
esac
rm -rf -- "$2.new" "$2.old"
trap 'rm -rf -- "$2.new"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
mkdir -- "$2.new"
while IFS= read -r file; do cp -- "$1/$file" "$2.new/"; done <"$1/release-files.txt"
zip=$(sed -n 2p "$1/release-files.txt")
(cd "$2.new" && sha256sum -- CampUpkeep.asi "$zip" >SHA256SUMS)
[ ! -d "$2" ] || mv -T -- "$2" "$2.old"
mv -T -- "$2.new" "$2"
rm -rf -- "$2.old"
