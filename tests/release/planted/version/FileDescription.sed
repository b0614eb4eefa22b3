# expect: the version resource's FileDescription is "@PROJECT_DESCRIPTION@", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^FileDescription=.*/FileDescription=9.8.7/
