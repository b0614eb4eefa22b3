# expect: FAILED: echo edited again >b.txt: the state is same (@ANY@), expected changed
# patches: tests/harness/tree-state.sh
# The state without what changed in tracked files: a file that was edited before the run and
# is edited again looks the same to git's status.
/^    git diff --binary HEAD/d
