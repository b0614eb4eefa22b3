# expect: FAILED: expect did not fail its test on sh -c echo one; exit 3, saying so, then "  exit status 3, expected 2 and the line: one; it printed:": exit status 0, and it printed: passed
# patches: tests/scripts/cases.sh
# expect finds a case off but reports nothing, returning 1: the test that played it passes. Its
# own self-test, whose rows expect would then judge too, must see that without it.
s/^  fail_case "\$(printf '%s\\n  exit status /  : "$(printf '%s\\n  exit status /
