#!/bin/sh
# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: the next run did not leave the new release alone; there is:
# A broken release step for dist-interrupt-test.sh: make-dist.sh, but where DIST is already
# there it leaves a file of its own beside it, as a step that keeps notes on a run it finds
# half done might.
set -eu
[ ! -e "$2" ] || : >"$(dirname "$2")/stray.txt"
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
