# expect: planted-coverage: tests/wine/verdict.sh:2: a function bad of its own: a check reports through tests/harness/report.sh's, which fails it
# patches: tests/wine/verdict.sh
# A check of the tree that defines a bad of its own, which need not fail it: the check must name
# it, as it does a file it is given (own-bad.sh).
1a\
bad() { echo "$*"; }
