#!/bin/sh
# expect: the release step does not make a whole release even when it is not stopped
# A broken release step for dist-interrupt-test.sh: the release of make-dist.sh, but without its
# SHA256SUMS, so that the test must stop before it interrupts anything.
set -eu
sh "$(dirname "$0")/../../../../packaging/make-dist.sh" "$@"
rm -f "$2/SHA256SUMS"
