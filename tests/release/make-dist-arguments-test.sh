#!/bin/sh
# make-dist-arguments-test.sh MAKE_DIST BUILD: the release step on wrong arguments and on
# folders it did not make: each case below must exit with its status and leave every file as it
# was, the player's own ones above all. It works in the current folder.
set -u
[ $# -eq 2 ] || { echo "usage: make-dist-arguments-test.sh MAKE_DIST BUILD" >&2; exit 2; }
make_dist=$1
build=$2
status=0
# status | the arguments (BUILD is the real build, NONE a folder that does not exist, DIST a
# folder holding a file of its own) | what is in DIST before
while IFS='|' read -r expected arguments setup; do
  rm -rf case && mkdir case && cd case || exit 1
  case $setup in
    file) mkdir DIST && echo "mine" >DIST/keep.txt ;;
    old-and-file) mkdir DIST && echo "mine" >DIST/keep.txt && echo old >DIST/CampUpkeep.asi &&
      (cd DIST && sha256sum CampUpkeep.asi >SHA256SUMS) ;;
    plain-file) echo "mine" >DIST ;;
    none) ;;
  esac
  before=$(find . | LC_ALL=C sort; find . -type f -exec sha256sum {} + | LC_ALL=C sort)
  # BUILD stands for the build folder, whose path may hold spaces: one argument, whole.
  set -f
  set --
  # shellcheck disable=SC2086 # the table's words, split on purpose
  for word in $arguments; do
    [ "$word" = BUILD ] && word=$build
    set -- "$@" "$word"
  done
  set +f
  out=$(sh "$make_dist" "$@" 2>&1)
  code=$?
  after=$(find . | LC_ALL=C sort; find . -type f -exec sha256sum {} + | LC_ALL=C sort)
  if [ "$code" != "$expected" ]; then
    printf 'make-dist.sh %s (%s): exit status %s, expected %s; it said:\n%s\n' "$arguments" \
      "$setup" "$code" "$expected" "$out"
    status=1
  elif [ "$before" != "$after" ]; then
    printf 'make-dist.sh %s (%s) changed files:\nbefore:\n%s\nafter:\n%s\n' "$arguments" \
      "$setup" "$before" "$after"
    status=1
  else
    echo "as it should: make-dist.sh $arguments ($setup): exit status $code, nothing changed"
  fi
  cd .. || exit 1
done <<'TABLE'
2||file
2|DIST|file
2|BUILD DIST extra|file
0|--help|file
1|NONE DIST|file
1|BUILD DIST|file
1|BUILD DIST|old-and-file
1|BUILD DIST|plain-file
1|NONE NEW|none
TABLE
rm -rf case
exit $status
