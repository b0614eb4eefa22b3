# expect: the table it leaves is unreadable
# patches: tests/fuzz/run-fuzzer.sh
# A byte below 16 in a settings row written as \x with one hex digit, which the table refuses.
s/^        printf .\\\\x%02X. "\$byte"$/        printf '\\\\x%X' "$byte"/
