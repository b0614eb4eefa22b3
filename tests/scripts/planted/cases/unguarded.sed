# expect: FAILED: tests/scripts/toolchain-test.sh does not source cases.sh, which keeps the folder it starts in as it was
# patches: tests/scripts/toolchain-test.sh
# A self-test that no longer sources cases.sh, whose guard keeps the folder it starts in: the
# check must fail, naming that self-test.
s|^\. "\$1/tests/scripts/cases.sh"$|:|
