#!/bin/sh
# expect: no signal stopped a run: the test cannot tell an interrupt from none
# A broken release step for dist-interrupt-test.sh: make-dist.sh with hang-ups, Ctrl-C and
# termination ignored, so that no interrupt the test sends can stop it.
set -eu
trap '' HUP INT TERM
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
