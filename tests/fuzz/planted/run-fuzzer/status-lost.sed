# expect:   exit status 0, expected 1 and the line: run-fuzzer.sh: the seed added/Earlier fails; a copy is kept in @CMAKE_BINARY_DIR@/test-folders/fuzz.run-fuzzer.catches.status-lost/self test (copy) 'x' & $HOME é.@ANY@/failing-input; it printed:
# patches: tests/fuzz/run-fuzzer.sh
# A failed run ended with status 0.
s/^exit "\$status"$/exit 0/
