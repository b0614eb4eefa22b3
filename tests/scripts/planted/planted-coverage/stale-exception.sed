# expect: planted-coverage: the exception "the .def binds" of tests/pe/check-mangling.sh matches no unproven report: drop it
# patches: tests/pe/check-mangling.sh
# check-mangling.sh reports its failure with a text that a planted fault proves: the exception
# kept for the old text must then fail the check, rather than stay unneeded.
s/bad "the \.def binds:/bad "host imports:/
