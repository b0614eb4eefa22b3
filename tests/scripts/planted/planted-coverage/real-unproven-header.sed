# expect: planted-coverage: tests/native/settings_cases.h:56: no planted fault of tests/native/ holds "a row unproven, named"
# patches: tests/native/settings_cases.h
# A report in a header (the unit tests' reader of the settings cases) that nothing proves: the
# check must read the headers too, and name it.
s/fail("a second row named "/fail("a row unproven, named "/
