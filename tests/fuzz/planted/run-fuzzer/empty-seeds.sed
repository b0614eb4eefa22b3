# expect:   exit status 1, expected 2 and the line: run-fuzzer.sh: the seeds folder added holds no inputs; it printed:
# patches: tests/fuzz/run-fuzzer.sh
# A seeds folder with no input in it taken for one to play: the run proves nothing of the seeds.
/holds no inputs" >&2; exit 2; }$/d
