# expect: check-version.sh: no strings in
# patches: tests/release/version-strings.txt
# The check given an empty list of strings, as a build that failed to write it would leave: it
# must fail, not pass having compared nothing.
d
