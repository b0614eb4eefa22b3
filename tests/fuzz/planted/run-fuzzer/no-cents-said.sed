# expect:   exit status 1, expected 1 and the line: run-fuzzer.sh: the failing input is kept in @ANY@/failing-input; add it to the settings cases with this, CENTS made the cents the rules give for it:; it printed:
# patches: tests/fuzz/run-fuzzer.sh
# An input that crashed the fuzzer, so that no rules said its cents: the row it gives says
# CENTS, but the text before it no longer says to replace that.
/^ *\[ -n "\$cents" \] || how="with this, CENTS/d
