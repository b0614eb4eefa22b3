# expect: shell-lint: ShellCheck checked 1 of the @ANY@ scripts listed
# patches: tests/scripts/shell-lint-test.sh
# The loop over the scripts found stops after the first: the check must fail, rather than take
# the list for the scripts it checked.
s/^\(  checked=\$((checked + 1))\)$/\1; break/
