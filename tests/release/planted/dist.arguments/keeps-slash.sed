# expect: FAILED: make-dist.sh BUILD dist/ did not leave the new release in dist alone: make-dist.sh: DIST must name a folder: dist/
# patches: packaging/make-dist.sh
# DIST keeps the slashes at its end, so that dist/ is not taken for the folder dist.
/^while .*{dist%\/}/d
