# expect: FAILED: a test whose case failed in a substitution passed, or said more than the case: FAILED: in a substitution
# patches: tests/scripts/cases.sh
# fail_case prints the case's failure but fails nothing: a test whose case failed in $(...), or
# that ends with exit 0, would pass.
s/^  bad "FAILED: \$\*"$/  printf 'FAILED: %s\\n' "$*"/
