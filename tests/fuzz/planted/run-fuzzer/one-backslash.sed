# expect: the row it adds does not hold the failing input's bytes
# patches: tests/fuzz/run-fuzzer.sh
# A backslash written into the settings row as it is, not as the table's \\.
s/^      92) printf .%s. "\\\\\\\\" ;;$/      92) printf "%s" "\\\\" ;;/
