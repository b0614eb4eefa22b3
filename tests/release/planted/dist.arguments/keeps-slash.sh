#!/bin/sh
# expect: make-dist.sh BUILD dist/ did not leave the new release in dist alone
# A broken release step for make-dist-arguments-test.sh: make-dist.sh, but DIST keeps the
# slashes at its end, so that dist/ is not taken for the folder dist.
set -eu
make_dist=$(dirname "$0")/../../../../packaging/make-dist.sh
broken=$(grep -v '^while .*{dist%/}' "$make_dist")
if [ "$broken" = "$(cat "$make_dist")" ]; then
  echo "make-dist.sh no longer takes the slashes off DIST in a loop: plant this fault anew" >&2
  exit 2
fi
exec sh -c "$broken" make-dist.sh "$@"
