#!/bin/sh
# plant.sh PLANT TREE CHECK [ARG...]: a planted fault that is a copy with one change, and CHECK
# run on that copy. PLANT names, on a line "# patches: PATH", the file (or folder) of TREE that
# it changes. TREE is the source, or a folder the build made: the copy, a fresh folder in the
# current one, holds the source's files (source-files.sh), in a git checkout of its own whose
# index holds them where the source is one; or, of a build folder, PATH alone. PLANT, NAME.sed,
# is a sed script that edits PATH, its "#" lines comments; or, for what sed cannot do (a file
# removed or added, bytes at an offset), NAME.sh, run with sh -eu in the copy, given PATH. A
# change that fails, or changes nothing, fails with its message: the fault is no longer where
# the plant puts it. Then CHECK runs where plant.sh started, each ARG that names the source, or
# PATH, naming the copy's instead; plant.sh exits with its status, and the copy goes.
set -u
usage="usage: plant.sh PLANT TREE CHECK [ARG...]"
case ${1:-} in
  --help | -h) echo "$usage"; exit 0 ;;
  -*) echo "plant.sh: unknown option: $1" >&2; echo "$usage" >&2; exit 2 ;;
esac
if [ $# -lt 3 ] || [ ! -d "$2" ]; then
  echo "$usage" >&2
  exit 2
fi
[ -f "$1" ] || { echo "plant.sh: no plant $1" >&2; exit 2; }
here=$(cd "$(dirname "$0")/../.." && pwd -P)
plant=$(cd "$(dirname "$1")" && pwd -P)/${1##*/}
name=${plant#"$here"/}
path=$(sed -n 's/^# patches: //p' "$plant")
[ -n "$path" ] || { echo "plant.sh: $name has no line \"# patches: PATH\"" >&2; exit 2; }
tree=$2
shift 2
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$here/tests/harness/report.sh"
copy=$(mktemp -d "$PWD/plant.XXXXXX") || exit 1
# The copy goes however plant.sh ends; report.sh's trap, in this one, sets the status.
plant_end() { rm -rf "$copy"; report_exit "$1"; }
trap 'plant_end $?' EXIT
trap 'exit 1' HUP INT TERM
if [ "$(cd "$tree" && pwd -P)" = "$here" ]; then
  whole=yes
  # shellcheck disable=SC1091 # source-files.sh is checked on its own
  . "$here/tests/harness/source-files.sh"
  source_files "$tree" | (cd "$tree" && tr '\n' '\0' | xargs -0r cp -P --parents -t "$copy" --) ||
    exit 1
  if in_checkout "$tree"; then
    (cd "$copy" && git init -q . && git add -A) || exit 1
  fi
else
  whole=no
  [ ! -e "$tree/$path" ] || (cd "$tree" && cp -R --parents -- "$path" "$copy") || exit 1
fi
if [ ! -e "$copy/$path" ]; then
  bad "plant.sh: $name patches $path, which $tree does not hold: plant it anew"
  exit
fi
# An argument that is the source (copied whole), or PATH, names the copy's.
n=$#
for arg; do
  case $arg in
    "$tree") [ $whole = no ] || arg=$copy ;;
    "$tree/$path" | "$tree/$path"/*) arg=$copy/${arg#"$tree"/} ;;
  esac
  set -- "$@" "$arg"
done
shift "$n"
# What PATH holds: every name under it and each file's bytes.
state() {
  (cd "$copy" && find "$path" -type f -exec cksum {} + && find "$path" ! -type f -print) 2>/dev/null |
    LC_ALL=C sort
}
before=$(state)
case $plant in
  *.sh) (cd "$copy" && sh -eu "$plant" "$path") ;;
  *) LC_ALL=C sed -f "$plant" "$tree/$path" >"$copy/$path" ;;
esac || { bad "plant.sh: $name failed on $path: plant it anew"; exit; }
if [ "$(state)" = "$before" ]; then
  bad "plant.sh: $name changed nothing in $path: plant it anew"
  exit
fi
"$@"
