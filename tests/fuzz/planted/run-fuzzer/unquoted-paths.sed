# expect: its command failed:
# patches: tests/fuzz/run-fuzzer.sh
# The cp of a failing input printed with its paths bare, not each in single quotes, so that a
# folder whose name holds a space or a ( breaks it.
s/^  echo "  cp \$(quote "\$PWD\/failing-input") \$(quote "\$seeds\/\$name")"$/  echo "  cp $PWD\/failing-input $seeds\/$name"/
