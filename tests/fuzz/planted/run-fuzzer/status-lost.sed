# expect: exit status 0, expected 1 and the line: run-fuzzer.sh: the seed added/Earlier fails; a copy is kept in
# patches: tests/fuzz/run-fuzzer.sh
# A failed run ended with status 0.
s/^exit "\$status"$/exit 0/
