# expect: FAILED: tests/scripts/toolchain-test.sh sets a trap on EXIT of its own, in place of cases.sh's
# patches: tests/scripts/toolchain-test.sh
# A self-test that sets a trap on EXIT of its own, in place of the one of cases.sh that keeps the
# folder it starts in: the check must fail, naming that self-test.
/^sandbox "\$1" CMakeLists.txt cmake$/a\
trap 'rm -rf "$SANDBOX"' EXIT
