# expect: FAILED: ./test.sh beside ./bench.sh did not name the run that holds the lock alone: "test.sh: waiting for ./bench.sh (pid @ANY@), which is using @CMAKE_BINARY_DIR@/test-folders/scripts.build-lock.catches.appends/self test (copy) 'x' & $HOME é.@ANY@/copy/build; going on when it ends"; it said: test.sh: waiting for ./build.sh (pid @ANY@)
# patches: scripts/build-lock.sh
# The holder adds its line to the lock file, after the line of the run before it, rather than in
# its place.
s/" >build\/run.lock$/" >>build\/run.lock/
