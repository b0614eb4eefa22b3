# expect: no planted fault of tests/scripts/ holds "check-complete: the run holds none of the tests that the tree calls for or"
# patches: tests/scripts/check-complete-test.sh
# The completeness check's self-test has lost the one row that proves a report: the check must
# name that report, rather than count the rows that are left.
/^-R \^nothing\\\.|/d
