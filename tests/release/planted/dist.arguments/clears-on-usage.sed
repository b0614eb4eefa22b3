# expect: FAILED: make-dist.sh BUILD DIST extra (file) changed files:
# patches: packaging/make-dist.sh
# A wrong count of arguments empties DIST before the usage is shown: its status and usage are
# right, and only the files changed say what it did.
s/^\[ \$count -eq 2 \] || { usage >&2; exit 2; }$/[ $count -eq 2 ] || { [ ! -d "$dist" ] || find "$dist" -mindepth 1 -delete; usage >\&2; exit 2; }/
