# expect: the version resource's CompanyName is "@CAMP_PRODUCT_NAME@", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^CompanyName=.*/CompanyName=9.8.7/
