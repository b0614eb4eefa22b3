#!/bin/sh
# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: dist/ is neither what it was nor the new release alone; there is:
# A broken release step for dist-interrupt-test.sh: it replaces the files of DIST where they
# are, as make-dist.sh once did, so that an interrupt can leave a mix of old and new files, or
# the sums alone.
set -eu
# Only in the folders that test made for it.
case ${2:-} in
  */interrupts/made/new | */interrupts/made/old | */interrupts/row*/case/dist) ;;
  *) echo "only for dist-interrupt-test.sh" >&2; exit 2 ;;
esac
if [ -f "$2/SHA256SUMS" ]; then
  LC_ALL=C sed 's/^[0-9a-f]*  //' "$2/SHA256SUMS" | while IFS= read -r name; do rm -f -- "$2/$name"; done
  rm -f -- "$2/SHA256SUMS"
fi
mkdir -p -- "$2"
while IFS= read -r file; do cp -- "$1/$file" "$2/"; done <"$1/release-files.txt"
zip=$(sed -n 2p "$1/release-files.txt")
(cd "$2" && sha256sum -- CampUpkeep.asi "$zip" >SHA256SUMS)
