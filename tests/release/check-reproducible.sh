#!/bin/sh
# check-reproducible.sh SOURCE [-DNAME=VALUE...]: two release builds of the same sources, copied
# to two different folders, must give byte-identical CampUpkeep.asi and release zip, and leave
# nothing in TMPDIR. The second folder's path holds what a modder's checkout may: a space,
# ' ( ) & $HOME and letters beyond ASCII; there the runner of the Wine tests is built too, and
# its wine-run.sh must start Wine in its own prefix. The cache settings, if any, go to the second build
# only: a fault planted for this check. It works in repro/ of the current folder.
set -eu
[ $# -ge 1 ] || { echo "usage: check-reproducible.sh SOURCE [-DNAME=VALUE...]" >&2; exit 2; }
src=$1
shift
work=$PWD/repro
rm -rf "$work"
first="$work/first"
second="$work/second/camp (copy) 'x' & \$HOME é ı"
# Both build with a TMPDIR of their own, to see that they leave it empty.
TMPDIR=$work/temp
export TMPDIR
mkdir -p "$TMPDIR"
# The second build differs in more than its folder: the time zone (12 hours behind UTC, then 14
# ahead, so that no two dates are the same), the locale (C, then Turkish, made here, whose
# names of days, case rules and sort order are others), the umask, and the files' times, which is
# what the zip script's fixed time and time zone are for.
mkdir -p "$work/locales"
localedef -i tr_TR -f UTF-8 "$work/locales/tr_TR.UTF-8" >/dev/null 2>&1 || true
build() {
  copy=$1
  touched=$2
  shift 2
  mkdir -p "$copy"
  (cd "$src" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C "$copy"
  [ -z "$touched" ] || find "$copy" -exec touch -d "$touched" {} +
  (cd "$copy" && cmake --preset windows -DCAMP_TESTS=OFF "$@" >/dev/null &&
    cmake --build --preset windows -j 4 >/dev/null)
}
# What a build step sees of each: a date and its offset (the time zone alone), and a day's name
# in UTC (the locale alone).
seen() { date -d @0 '+%F %z'; date -u -d @0 +%A; }
(TZ=WEST12 LC_ALL=C LANG=C && export TZ LC_ALL LANG && seen >"$work/first.seen" &&
  build "$first" "")
(umask 077 && TZ=EAST-14 LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 LOCPATH=$work/locales &&
  export TZ LC_ALL LANG LOCPATH && seen >"$work/second.seen" &&
  build "$second" '2001-02-03 04:05:06' "$@")

status=0
bad() {
  echo "$*"
  status=1
}
# Each must differ, or the builds prove nothing of it.
differ() { [ "$(sed -n "$1p" "$work/first.seen")" != "$(sed -n "$1p" "$work/second.seen")" ]; }
{ differ 1 && differ 2; } ||
  bad "the two builds do not differ in both time zone and locale (tr_TR.UTF-8 is made from the" \
    "package locales): $(tr '\n' ' ' <"$work/first.seen")against" \
    "$(tr '\n' ' ' <"$work/second.seen")"
# A last line without its line end is a file too; a list that names none proves nothing.
compared=0
while IFS= read -r built || [ -n "$built" ]; do
  compared=$((compared + 1))
  a=$first/build/windows/$built
  b=$second/build/windows/$built
  if cmp "$a" "$b"; then
    echo "same bytes: $(basename "$a") $(sha256sum < "$a" | cut -c1-16)"
  else
    bad "DIFFERENT: $(basename "$a")"
  fi
done <"$first/build/windows/release-files.txt"
[ $compared -gt 0 ] || bad "release-files.txt names no file to compare"
# The second copy's test tree as well, as far as the runner: the stand-in host links its .def,
# and the runner its resource script, from that path too.
(cd "$second" && cmake --preset windows -DCAMP_TESTS=ON >/dev/null &&
  cmake --build --preset windows -j 4 --target runner >/dev/null)
# ... and its wine-run.sh, with a stand-in Wine that passes only in that build's own prefix.
mkdir "$work/bin"
cat >"$work/bin/wine" <<'EOF_WINE'
#!/bin/sh
[ "$WINEPREFIX" = "$WANT_PREFIX" ]
EOF_WINE
chmod +x "$work/bin/wine"
WANT_PREFIX=$second/build/windows/wineprefix PATH=$work/bin:$PATH \
  sh "$second/build/windows/wine-run.sh" runner.exe >/dev/null 2>&1 ||
  bad "wine-run.sh cannot start Wine in its prefix from a checkout at $second"
left=$(cd "$TMPDIR" && find . ! -name . | LC_ALL=C sort | tr '\n' ' ')
[ -z "$left" ] || bad "the builds left files in TMPDIR: $left"
rm -rf "$work"
exit $status
