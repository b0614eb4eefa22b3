# expect: the version resource's ProductName is "@CAMP_PRODUCT_NAME@", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^ProductName=.*/ProductName=9.8.7/
