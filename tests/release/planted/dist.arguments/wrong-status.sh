#!/bin/sh
# expect:   exit status 3, expected 0 and the line: Usage: make-dist.sh BUILD DIST; it printed:
# A broken release step for make-dist-arguments-test.sh: it changes nothing, but fails with the
# same status whatever it is given, even --help.
exit 3
