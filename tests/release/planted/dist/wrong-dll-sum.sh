#!/bin/sh
# expect: sha256sum -c SHA256SUMS failed
# A broken release step for check-dist.sh: wrong-sum.sh's, with the DLL's sum wrong and the
# zip's right.
WRONG_SUM=CampUpkeep.asi exec sh "$(dirname "$0")/wrong-sum.sh" "$@"
