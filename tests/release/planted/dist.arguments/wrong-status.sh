#!/bin/sh
# expect: make-dist.sh --help (file): exit status 3, expected 0
# A broken release step for make-dist-arguments-test.sh: it changes nothing, but fails with the
# same status whatever it is given, even --help.
exit 3
