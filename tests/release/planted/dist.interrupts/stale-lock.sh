#!/bin/sh
# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: the next run failed:
# A broken release step for dist-interrupt-test.sh: make-dist.sh behind a lock file of its own
# that an interrupt leaves behind, so that the next run refuses to start. The lock is kept in
# the current folder, beside the cases, named after DIST. Stopped, it waits for the release step
# it started to end, as a step should, and fails, leaving its lock: the test sees the folder
# as that step left it.
set -eu
trap 'exit 1' HUP INT TERM
lock=$PWD/$(printf '%s' "$2" | tr / _).lock
[ ! -e "$lock" ] || { echo "stale-lock: $lock is there: another run is going on" >&2; exit 1; }
: >"$lock"
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
rm -f "$lock"
