# expect: FAILED: README.md's --quick row skips the tests labelled slow, test.sh's --quick those labelled slowly
# patches: test.sh
# test.sh's --quick leaves out another label than the README's.
s/^quick_label=slow$/quick_label=slowly/
