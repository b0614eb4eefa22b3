#!/bin/sh
# make-dist.sh: fills the release folder (dist/) with what a release build made. See usage below.
set -eu

usage() {
  cat <<'TEXT'
Usage: make-dist.sh BUILD DIST
Fills the folder DIST with the files that the release build in BUILD made, as its
release-files.txt names them (the DLL and the zip of this version), and their SHA256SUMS.
DIST must be new, empty, or one this script made (its SHA256SUMS names every other file in
it). The new files are made in DIST.new beside it and then swapped in whole: an interrupted
run leaves the old DIST or the new one, never a mix, and the next run clears what it left
(DIST.new, DIST.old). A folder that holds anything this script did not make is refused, and
then nothing changes. A folder whose name starts with - goes after --.
  --help  show this text
TEXT
}
stop() {
  echo "make-dist.sh: $*" >&2
  exit 1
}

count=0
options=yes
build=""
dist=""
for arg in "$@"; do
  if [ $options = yes ]; then
    case $arg in
      --help | -h) usage; exit 0 ;;
      --) options=no; continue ;;
      -?*) echo "make-dist.sh: unknown option: $arg" >&2; usage >&2; exit 2 ;;
    esac
  fi
  count=$((count + 1))
  case $count in 1) build=$arg ;; 2) dist=$arg ;; esac
done
[ $count -eq 2 ] || { usage >&2; exit 2; }
while [ "${dist%/}" != "$dist" ] && [ -n "${dist%/}" ]; do dist=${dist%/}; done
case ${dist##*/} in
  "" | . | ..) echo "make-dist.sh: DIST must name a folder: $dist" >&2; exit 2 ;;
esac
new=$dist.new  # the new release while it is made
old=$dist.old  # the old one while it is removed

# A folder this script made, whole or in part, holds SHA256SUMS and only files that it names:
# the sums are written first and removed last. The names it writes: none starts with a dot.
named='s/^[0-9a-f]\{64\}  \([^./][^/]*\)$/\1/p'
# check FOLDER WAY: stops unless FOLDER is absent or one this script made, naming what else it
# holds (a folder or link with a / after its name) and the way out, ending in WAY.
check() {
  if [ -L "$1" ]; then
    stop "$1 is a link, and make-dist.sh did not make it: move it away$2"
  elif [ -e "$1" ] && [ ! -d "$1" ]; then
    stop "$1 is not a folder, and make-dist.sh did not make it: move it away$2"
  fi
  [ -d "$1" ] || return 0
  held=$({
    LC_ALL=C sed -n "$named" "$1/SHA256SUMS" 2>/dev/null || true
    echo //
    find "$1" -mindepth 1 -maxdepth 1 \( -type f -printf '%f\n' \) -o -printf '%f/\n'
  } | awk 'BEGIN { named["SHA256SUMS"] = 1 }
           seen && !($0 in named) { printf "%s%s", sep, $0; sep = ", " }
           $0 == "//" { seen = 1 }
           !seen { named[$0] = 1 }')
  [ -z "$held" ] || stop "$1 holds what make-dist.sh did not make ($held): move that out of it$2"
}
# Removes FOLDER, which check() passed: the files its SHA256SUMS names, the sums last, then the
# folder, which rmdir removes only if nothing else is in it.
remove() {
  [ -d "$1" ] || return 0
  folder=$1
  names=$(LC_ALL=C sed -n "$named" "$folder/SHA256SUMS" 2>/dev/null || true)
  set --
  while IFS= read -r name; do [ -z "$name" ] || set -- "$@" "$folder/$name"; done <<EOF
$names
EOF
  rm -f -- "$@" "$folder/SHA256SUMS"
  rmdir -- "$folder"
}

# Everything is checked before anything changes.
list=$build/release-files.txt
[ -f "$list" ] || stop "$list is missing: build the release first (./build.sh)"
set --
while IFS= read -r file; do
  [ -f "$build/$file" ] || stop "$build/$file, named in $list, is missing"
  set -- "$@" "$file"
done <"$list"
[ $# -gt 0 ] || stop "$list names no files: build the release again (./build.sh)"
check "$dist" ", or give another DIST"
check "$new" " (make-dist.sh makes the new release there), or remove it"
check "$old" " (make-dist.sh moves the old release there to remove it), or remove it"

# What a stopped run left goes first.
remove "$new"
remove "$old"
case $dist in */*) [ -d "${dist%/*}/" ] || mkdir -p -- "${dist%/*}/" ;; esac
made=""
trap '[ -z "$made" ] || remove "$new"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
made=yes  # before it is made, for an interrupt right after
mkdir -- "$new"
sums=$(cd "$build" && sha256sum -- "$@")
while IFS= read -r line; do
  path=${line#*  }
  printf '%s  %s\n' "${line%%  *}" "${path##*/}"
done >"$new/SHA256SUMS" <<EOF
$sums
EOF
case $new in /*) to=$new ;; *) to=$PWD/$new ;; esac
(cd "$build" && cp -- "$@" "$to/")
(cd "$new" && sha256sum --quiet --strict -c SHA256SUMS) ||
  stop "$build changed while its files were copied: run it again once the build is done"

# The swap. DIST stays a plain folder rather than a link to one: players' and modders' tools
# (file managers, zip, CI uploads, git's /dist/ rule, Windows) take a link for something else.
# The two renames cannot be one, so hang-ups, Ctrl-C and kill are ignored until they are done:
# only a hard kill (kill -9, power loss) right between them leaves no DIST, with both whole
# releases beside it in DIST.old and DIST.new, which the next run clears as its own.
trap '' HUP INT TERM
made=""  # a rename that fails leaves both releases whole, for the next run to clear
if [ -d "$dist" ]; then mv -T -- "$dist" "$old"; fi
mv -T -- "$new" "$dist"
remove "$old"
