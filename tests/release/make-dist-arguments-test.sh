#!/bin/sh
# make-dist-arguments-test.sh MAKE_DIST BUILD: the release step on wrong arguments, on folders it
# did not make and on a build that changes while it is copied: each case below must leave every
# file as it was, the player's own ones above all, exit with its status and say what it must (the
# way out, for a refused folder). Then DIST given with slashes at its end or ./ before it must be
# the same folder. It works in its sandbox (cases.sh).
set -u
[ $# -eq 2 ] || { echo "usage: make-dist-arguments-test.sh MAKE_DIST BUILD" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$here/../scripts/cases.sh"
sandbox "$here"
cd "$SANDBOX" || exit 1
make_dist=$1
build=$2
dll=$build/$(sed -n 1p "$build/release-files.txt")
zip=$build/$(sed -n 2p "$build/release-files.txt")
# A check of a row past its status and line reports as fail_case would, but through bad, which
# scripts.planted-coverage reads: it holds each such report to a planted fault of its own.
# status | the arguments (BUILD is the real build, NONE a folder that does not exist, EMPTY and
# GONE builds whose list names no file or a file that is not there, DIST a folder) | what is
# there before (changing: with a cp on PATH that changes what it copies, as a build still
# running would) | a line of its output
while IFS='|' read -r expected arguments setup line; do
  rm -rf case && mkdir case && cd case || exit 1
  mine() { mkdir -p "$1" && echo "mine" >"$1/keep.txt"; }
  case $setup in
    file) mine DIST ;;
    old-and-file) mine DIST && echo old >DIST/CampUpkeep.asi &&
      (cd DIST && sha256sum CampUpkeep.asi >SHA256SUMS) ;;
    dot-file) mkdir DIST && echo "mine" >DIST/.hidden &&
      (cd DIST && sha256sum .hidden >SHA256SUMS) ;;
    named-folder) mkdir -p DIST/notes &&
      echo "$(: | sha256sum | cut -c1-64)  notes" >DIST/SHA256SUMS ;;
    plain-file) echo "mine" >DIST ;;
    link) mine elsewhere && ln -s elsewhere DIST ;;
    new-of-mine) mine DIST.new ;;
    old-of-mine) mkdir DIST && mine DIST.old ;;
    empty-list) mkdir EMPTY && : >EMPTY/release-files.txt ;;
    gone-file) mkdir GONE && echo CampUpkeep.asi >GONE/release-files.txt ;;
    changing) mkdir bin && cat >bin/cp <<'EOF_CP' && chmod +x bin/cp ;;
#!/bin/sh
# A build that goes on while its files are copied: each copy ends up otherwise than its sum.
/bin/cp "$@" || exit
for to; do :; done
for file in "$to"*; do [ "${file##*/}" = SHA256SUMS ] || echo "built on" >>"$file"; done
EOF_CP
    none) ;;
  esac
  before=$(find . | LC_ALL=C sort; find . -type f -exec sha256sum {} + | LC_ALL=C sort)
  set -f
  set --
  for word in $arguments; do
    [ "$word" != BUILD ] || word=$build
    set -- "$@" "$word"
  done
  set +f
  expect "$expected" "$line" env PATH="$PWD/bin:$PATH" sh "$make_dist" "$@"
  after=$(find . | LC_ALL=C sort; find . -type f -exec sha256sum {} + | LC_ALL=C sort)
  [ "$before" = "$after" ] || bad "FAILED: make-dist.sh $arguments ($setup) changed files:
before:
$before
after:
$after"
  cd .. || exit 1
done <<'TABLE'
2||file|Usage: make-dist.sh BUILD DIST
2|DIST|file|Usage: make-dist.sh BUILD DIST
2|BUILD DIST extra|file|Usage: make-dist.sh BUILD DIST
2|--frob DIST|file|make-dist.sh: unknown option: --frob
2|BUILD DIST --frob|file|make-dist.sh: unknown option: --frob
2|BUILD .|file|make-dist.sh: DIST must name a folder: .
0|--help|file|Usage: make-dist.sh BUILD DIST
0|BUILD DIST --help|file|Usage: make-dist.sh BUILD DIST
1|NONE DIST|file|make-dist.sh: NONE/release-files.txt is missing: build the release first (./build.sh)
1|NONE NEW|none|make-dist.sh: NONE/release-files.txt is missing: build the release first (./build.sh)
1|EMPTY NEW|empty-list|make-dist.sh: EMPTY/release-files.txt names no files: build the release again (./build.sh)
1|GONE NEW|gone-file|make-dist.sh: GONE/CampUpkeep.asi, named in GONE/release-files.txt, is missing
1|BUILD DIST|file|make-dist.sh: DIST holds what make-dist.sh did not make (keep.txt): move that out of it, or give another DIST
1|BUILD DIST|old-and-file|make-dist.sh: DIST holds what make-dist.sh did not make (keep.txt): move that out of it, or give another DIST
1|BUILD DIST|named-folder|make-dist.sh: DIST holds what make-dist.sh did not make (notes/): move that out of it, or give another DIST
1|BUILD DIST|dot-file|make-dist.sh: DIST holds what make-dist.sh did not make (.hidden): move that out of it, or give another DIST
1|BUILD DIST|plain-file|make-dist.sh: DIST is not a folder, and make-dist.sh did not make it: move it away, or give another DIST
1|BUILD DIST|link|make-dist.sh: DIST is a link, and make-dist.sh did not make it: move it away, or give another DIST
1|BUILD DIST|new-of-mine|make-dist.sh: DIST.new holds what make-dist.sh did not make (keep.txt): move that out of it (make-dist.sh makes the new release there), or remove it
1|BUILD DIST|old-of-mine|make-dist.sh: DIST.old holds what make-dist.sh did not make (keep.txt): move that out of it (make-dist.sh moves the old release there to remove it), or remove it
1|BUILD DIST//|file|make-dist.sh: DIST holds what make-dist.sh did not make (keep.txt): move that out of it, or give another DIST
1|BUILD ./DIST/|new-of-mine|make-dist.sh: ./DIST.new holds what make-dist.sh did not make (keep.txt): move that out of it (make-dist.sh makes the new release there), or remove it
1|BUILD DIST|changing|make-dist.sh: @ANY@ changed while its files were copied: run it again once the build is done
TABLE

# DIST given as dist/, dist// or ./dist is the folder dist: each time, its older release is
# replaced by the new one, whole, and nothing is left beside it or in it.
rm -rf case && mkdir -p case/old/bin && cd case || exit 1
echo "an older build" >old/bin/CampUpkeep.asi && echo bin/CampUpkeep.asi >old/release-files.txt
for form in dist dist/ dist// ./dist ./dist/; do
  sh "$make_dist" old dist >/dev/null || exit 1
  if ! out=$(sh "$make_dist" "$build" "$form" 2>&1 &&
    cd .. && sh "$here/check-dist-folder.sh" case/dist "$dll" "$zip") ||
    [ "$(find . -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort | tr '\n' ' ')" != \
      "dist old " ]; then
    bad "FAILED: make-dist.sh BUILD $form did not leave the new release in dist alone: $out
$(find . -path ./old -prune -o -print | LC_ALL=C sort)"
  fi
done
cd .. || exit 1
rm -rf case
finish "make-dist.sh changed nothing it was not given, and took DIST/ for DIST"
