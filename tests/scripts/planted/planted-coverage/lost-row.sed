# expect: planted-coverage: tests/harness/check-complete.sh:@ANY@: no planted fault of tests/scripts/ holds "check-complete: the run holds none of the tests@ANY@"
# patches: tests/scripts/check-complete-test.sh
# The completeness check's self-test has lost the one row that proves a report: the check must
# name that report, rather than count the rows that are left.
# Its expect line quotes the report only in part, since a planted fault's message is a proof too.
/^-R \^nothing\\\.|/d
