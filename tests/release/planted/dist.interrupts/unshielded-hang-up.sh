#!/bin/sh
# expect: dist/ is neither what it was nor the new release alone; there is:
# A broken release step for dist-interrupt-test.sh: make-dist.sh, but its swap holds off Ctrl-C
# and kill and not a hang-up, which can then leave DIST.new without DIST, or DIST.old beside it:
# only a hang-up before the swap's renames, or after them with an older release in place,
# shows it.
set -eu
make_dist=$(dirname "$0")/../../../../packaging/make-dist.sh
broken=$(command -p sed "s/^trap '' HUP INT TERM\$/trap '' INT TERM/" "$make_dist")
if [ "$broken" = "$(command -p cat "$make_dist")" ]; then
  echo "make-dist.sh no longer says trap '' HUP INT TERM: plant this fault anew" >&2
  exit 2
fi
exec sh -c "$broken" make-dist.sh "$@"
