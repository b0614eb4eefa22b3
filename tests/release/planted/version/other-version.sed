# expect: the version resource's ProductVersion is "@PROJECT_VERSION@", not "9.8.7"
# patches: tests/release/version-strings.txt
# The check told of another version than the one built: its strings must be missed, not only its
# numbers.
s/^\(\(File\|Product\)Version\)=.*/\1=9.8.7/
