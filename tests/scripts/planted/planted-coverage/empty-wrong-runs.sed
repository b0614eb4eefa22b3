# expect: planted-coverage: tests/wine/wrong-runs.txt yields no expected message
# patches: tests/wine/wrong-runs.txt
# The table of runs that must fail has lost its rows: the check must fail, rather than take no
# expected message from it.
/^#/!d
