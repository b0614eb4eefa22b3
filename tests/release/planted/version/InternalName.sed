# expect: the version resource's InternalName is "CampUpkeep", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^InternalName=.*/InternalName=9.8.7/
