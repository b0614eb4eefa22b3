# expect: FAILED: -|Daily=\t 5%%'\\\174\r\n\000\377x|: the seed it adds is not the failing input
# patches: tests/fuzz/run-fuzzer.sh
# The printed cp adds the fuzzer's log to the seeds, not the failing input kept beside it.
s/^  echo "  cp \$(quote "\$PWD\/failing-input")/  echo "  cp $(quote "$PWD\/fuzzer.log")/
