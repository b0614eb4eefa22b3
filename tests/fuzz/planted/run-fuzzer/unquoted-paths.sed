# expect: FAILED: -|Daily=\t 5%%'\\\174\r\n\000\377x|: its command failed:   cp @CMAKE_BINARY_DIR@/test-folders/fuzz.run-fuzzer.catches.unquoted-paths/self test (copy) 'x' & $HOME é.@ANY@/failing-input added/found-3643585261
# patches: tests/fuzz/run-fuzzer.sh
# The cp of a failing input printed with its paths bare, not each in single quotes, so that a
# folder whose name holds a space or a ( breaks it.
s/^  echo "  cp \$(quote "\$PWD\/failing-input") \$(quote "\$seeds\/\$name")"$/  echo "  cp $PWD\/failing-input $seeds\/$name"/
