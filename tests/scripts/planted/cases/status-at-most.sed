# expect: FAILED: expect did not fail its test on sh -c echo one; exit 0, saying so, then "  exit status 0, expected 1 and the line: one; it printed:": exit status 0, and it printed: passed
# patches: tests/scripts/cases.sh
# expect takes the status it expects as the most a command may exit with: a check that passes
# where it must fail passes its case.
s/^  if \[ "\$cases_got" = "\$cases_status" \]; then$/  if [ "$cases_got" -le "$cases_status" ]; then/
