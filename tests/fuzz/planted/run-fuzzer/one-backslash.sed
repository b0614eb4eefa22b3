# expect: FAILED: --table|Daily=\t 5%%'\\\174\r\n\000\377x\\x41|fee 5, the rules say 0: the row it adds does not hold the failing input's bytes: Found479172213|0|Daily=\t 5%\x27\\x7C\r\n\x00\xFFx\x41
# patches: tests/fuzz/run-fuzzer.sh
# A backslash written into the settings row as it is, not as the table's \\.
s/^      92) printf .%s. "\\\\\\\\" ;;$/      92) printf "%s" "\\\\" ;;/
