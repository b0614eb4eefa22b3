#!/bin/sh
# expect: awk failed to make the tables of: fees defaults doc-notices durations fee-examples default-examples shown durations-run
# awk-fails.sh CHECK...: the check with an awk that makes each table whole but then fails, as an
# awk that stops on an error midway would: each table must fail the check, by name. It works in
# the current folder.
set -eu
[ $# -ge 1 ] || { echo "usage: awk-fails.sh CHECK..." >&2; exit 2; }
real=$(command -v awk)
mkdir -p bin
printf '#!/bin/sh\n"%s" "$@"\necho "awk: a planted error" >&2\nexit 2\n' "$real" >bin/awk
chmod +x bin/awk
PATH=$PWD/bin:$PATH "$@"
