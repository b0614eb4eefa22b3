# expect: expected status 0 and "played 5 inputs", got 1
# patches: tests/fuzz/run-fuzzer.sh
# libFuzzer given RUNS as its -runs, which counts the seeds too.
s/-runs="\$played"/-runs="$runs"/
