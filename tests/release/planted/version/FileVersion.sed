# expect: the version resource's FileVersion is "@PROJECT_VERSION@", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^FileVersion=.*/FileVersion=9.8.7/
