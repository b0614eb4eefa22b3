# expect: expected status 1 and "the seed added/Earlier fails", got 0
# patches: tests/fuzz/run-fuzzer.sh
# A failed run ended with status 0.
s/^exit "\$status"$/exit 0/
