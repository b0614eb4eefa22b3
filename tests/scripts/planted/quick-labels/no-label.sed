# expect: FAILED: test.sh sets no quick_label=LABEL, the label of what --quick leaves out
# patches: test.sh
# test.sh's label is set elsewhere, where the check does not look.
s/^quick_label=slow$/quick_label="slow"/
