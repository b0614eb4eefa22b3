# expect: the version resource's LegalCopyright is "@copyright@", not "9.8.7"
# patches: tests/release/version-strings.txt
# Another value of the string this file is named for.
s/^LegalCopyright=.*/LegalCopyright=9.8.7/
