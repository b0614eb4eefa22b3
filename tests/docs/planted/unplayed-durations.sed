# expect: the statements of how long a notice is up were not all played
# patches: tests/docs/check-docs.sh
# The statements of how long a notice is up made into runs without their names: the runs pass,
# but none says which statement it played.
s/^  print "say row " \$1 ": for "/  print "say " $1 ": for "/
