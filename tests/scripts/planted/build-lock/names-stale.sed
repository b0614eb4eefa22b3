# expect: a waiting run named the run that left the lock file, which has ended
# patches: scripts/build-lock.sh
# The lock file's line taken for the holder's, as it once was: the line of a run that has ended,
# before the holder has written its own.
s/kill -0 .* && alive=yes/alive=yes/
