# expect: cannot read Z:@ANY@/test-folders/wine.odd_path/camp (copy) 'x' & $HOME @ANY@/first_charge.txt
# patches: wine-run.sh
# wine.odd_path's run through a wine-run.sh (the build's) that keeps the locale it is given: in
# that test's own environment, which is not UTF-8, Wine must lose the scenario's letters beyond
# ASCII, or that test would pass without its locale switch too. Those of the checkout's own path
# go too, so the message holds it as @ANY@.
/locale charmap/d
