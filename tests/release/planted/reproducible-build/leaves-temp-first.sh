#!/bin/sh
# expect: the builds left files in TMPDIR: ./left-by-windres
# against: the pair's second build
# leaves-temp-first.sh vary first SECOND SOURCE: leaves-temp.sh in the first build, against the
# pair's second build SECOND: the first build's TMPDIR is looked at too.
exec sh "$(dirname "$0")/leaves-temp.sh" "$@"
