#!/bin/sh
# expect: FAILED: make-dist.sh BUILD DIST (file) changed files:
# A broken release step for make-dist-arguments-test.sh: it empties DIST before it checks its
# arguments, as make-dist.sh once did.
# Only in the folder that test made for it.
if [ "${PWD##*/}" != case ] || [ "${2:-}" != DIST ]; then
  echo "only for make-dist-arguments-test.sh" >&2
  exit 2
fi
[ -d DIST ] && find DIST -mindepth 1 -delete
[ $# -eq 2 ] || exit 2
[ -f "$1/release-files.txt" ] || exit 1
exit 1
