# expect: FAILED: --table|Daily=\t 5%%'\\\174\r\n\000\377x\\x41|fee 5, the rules say 0: the table it leaves is unreadable: Found479172213|0|Daily=\t 5%\x27\\\x7C\r\n\x0\xFFx\\x41
# patches: tests/fuzz/run-fuzzer.sh
# A byte below 16 in a settings row written as \x with one hex digit, which the table refuses.
s/^        printf .\\\\x%02X. "\$byte"$/        printf '\\\\x%X' "$byte"/
