# expect:   exit status 1, expected 0 and the line: played 5 inputs, digest 1; it printed:
# patches: tests/fuzz/run-fuzzer.sh
# libFuzzer given RUNS as its -runs, which counts the seeds too.
s/-runs="\$played"/-runs="$runs"/
