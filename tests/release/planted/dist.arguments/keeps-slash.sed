# expect: make-dist.sh BUILD dist/ did not leave the new release in dist alone
# patches: packaging/make-dist.sh
# DIST keeps the slashes at its end, so that dist/ is not taken for the folder dist.
/^while .*{dist%\/}/d
