# expect:   exit status 0, expected 1 and the line: check-complete: tests/native/b_test.cpp calls for the test Init.Hidden, which tests/run-holds.txt does not list; it printed:
# patches: tests/harness/check-complete.sh
# The native tests' names found with [A-Za-z0-9_] in the caller's locale: in tr_TR.UTF-8 that
# holds no i or I, and a test named so goes unseen.
s/LC_ALL=C grep -oE /grep -oE /
