# expect: FAILED: xx_XX.UTF-8: cannot make the locale xx_XX.UTF-8 with localedef: @ANY@
# patches: tests/scripts/locales-test.sh
# The check's table names a locale that localedef cannot make: it must fail, not skip it.
s/^tr_TR\.UTF-8|/xx_XX.UTF-8|/
