# expect: planted-coverage: tests/wine/malformed.txt yields no expected message
# patches: tests/wine/malformed.txt
# The table of malformed scenario lines has lost its rows: the check must fail, rather than take
# no expected message from it.
/^#/!d
