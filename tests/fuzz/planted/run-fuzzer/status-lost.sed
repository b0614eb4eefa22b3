# expect:   exit status 1, expected 77 and the line: run-fuzzer.sh: the fuzzer failed (exit status 77) and kept no input; it printed:
# patches: tests/fuzz/run-fuzzer.sh
# A failed run ended with status 0, where the fuzzer's own was due: its report still fails the
# run (tests/harness/report.sh), but with 1, not with the fuzzer's status.
s/^\( *\)exit "\$status"$/\1exit 0/
