# expect: planted-coverage: test.sh:@ANY@: no planted fault of tests/scripts/ holds "test.sh: the test run changed the repository: a file@ANY@"
# patches: tests/scripts/tree-state-test.sh
# The one case that proves a report of test.sh expects it to pass (exit status 0): the check
# must name that report, rather than take a passing case for its proof.
# Its expect line quotes the report only in part, since a planted fault's message is a proof too.
s/^expect 1 \("test\.sh: the test run changed the repository: a file outside\)/expect 0 \1/
