# expect: FAILED: a waiting run named the run that left the lock file, which has ended: test.sh: waiting for ./build.sh (pid @ANY@), which is using @CMAKE_BINARY_DIR@/test-folders/scripts.build-lock.catches.names-stale/self test (copy) 'x' & $HOME é.@ANY@/copy/build; going on when it ends
# patches: scripts/build-lock.sh
# The lock file's line taken for the holder's, as it once was: the line of a run that has ended,
# before the holder has written its own.
s/kill -0 .* && alive=yes/alive=yes/
