# expect: planted-coverage: tests/wine/wrong-runs.sh:@ANY@: a failure reported outside tests/harness/report.sh: "wrong-runs.sh: no table" (bad TEXT; exit, which fails the check)
# patches: tests/wine/wrong-runs.sh
# A check of the tree that reports a failure by hand, echo and exit 1, where the form's bad and
# exit were: the check must name it, as it does a file it is given (outside-form.sh).
s/{ bad \("wrong-runs\.sh: no table \$table"\); exit; }/{ echo \1; exit 1; }/
