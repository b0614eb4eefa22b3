# expect:   exit status 1, expected 0 and the line: --quick skips the 4 tests that README.md's --quick row names, and runs the rest; it printed:
# patches: tests/scripts/quick-labels-test.sh
# What --quick skips, taken by comm in the caller's locale from lists sorted as bytes: in
# en_US.UTF-8 docs.catches_a_b, which --quick runs, is taken for one it skips.
s/^LC_ALL=C comm -23 /comm -23 /
