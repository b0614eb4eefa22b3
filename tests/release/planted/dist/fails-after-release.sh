#!/bin/sh
# expect: the release step failed
# A broken release step for check-dist.sh: the whole release, made by make-dist.sh itself, but
# a failing exit status, which the check must not take for success because dist/ looks right.
set -eu
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
exit 1
