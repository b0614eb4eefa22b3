# expect: the version resource holds CompanyName, which the build does not call for
# patches: tests/release/version-strings.txt
# The check told of every string but one: a string the build does not call for must fail it,
# not pass unread.
/^CompanyName=/d
