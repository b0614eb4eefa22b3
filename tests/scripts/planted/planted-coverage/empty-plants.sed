# expect: planted-coverage: tests/fuzz/plants.txt yields no expected message
# patches: tests/fuzz/plants.txt
# The table of the fuzzers' plants has lost its rows: the check must fail, rather than take no
# expected message from it.
/^#/!d
