#!/bin/sh
# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: the next run did not leave the new release alone; there is:
# A broken release step for dist-interrupt-test.sh: make-dist.sh, but where a run before it was
# stopped half way (DIST.new or DIST.old is there) it leaves a file of its own beside DIST, as a
# step that keeps notes on a run it finds half done might: only the run after a hard kill does.
# Stopped, it waits for the release step it started to end, and fails.
set -eu
trap 'exit 1' HUP INT TERM
if [ -e "$2.new" ] || [ -e "$2.old" ]; then : >"$(dirname "$2")/stray.txt"; fi
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
