# expect: check-version.sh: no strings in @CMAKE_BINARY_DIR@/test-folders/release.version.catches.no-strings/plant.@ANY@/tests/release/version-strings.txt
# patches: tests/release/version-strings.txt
# The check given an empty list of strings, as a build that failed to write it would leave: it
# must fail, not pass having compared nothing.
d
