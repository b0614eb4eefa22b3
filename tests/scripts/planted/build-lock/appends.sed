# expect: did not name the run that holds the lock alone
# patches: scripts/build-lock.sh
# The holder adds its line to the lock file, after the line of the run before it, rather than in
# its place.
s/" >build\/run.lock$/" >>build\/run.lock/
