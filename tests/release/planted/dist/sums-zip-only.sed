# expect: SHA256SUMS lists: CampUpkeep-@PROJECT_VERSION@-win64.zip (dist/ has: CampUpkeep-@PROJECT_VERSION@-win64.zip CampUpkeep.asi )
# patches: packaging/make-dist.sh
# The release step with SHA256SUMS covering the zip alone, the files after the first.
s|^sums=$(cd "\$build" && sha256sum -- "\$@")$|sums=$(cd "$build" \&\& shift \&\& sha256sum -- "$@")|
