# expect: FAILED: en_US.UTF-8: sort orders B a i I as a B i I, not as B I a i: it is not that locale
# patches: tests/scripts/locales-test.sh
# The check's table says en_US.UTF-8 sorts as C does: a locale that did not take hold (a
# fallback to C, a LOCPATH that hides it) would check nothing, so a row that sorts otherwise than
# it says must fail.
s/^en_US\.UTF-8|.*/en_US.UTF-8|B I a i/
