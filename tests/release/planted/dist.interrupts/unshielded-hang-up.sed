# expect: after SIG@ANY@ step @ANY@ (@ANY@), with dist/ as @ANY@ before: dist/ is neither what it was nor the new release alone; there is:
# patches: packaging/make-dist.sh
# The swap holds off Ctrl-C and kill and not a hang-up, which can then leave DIST.new without
# DIST, or DIST.old beside it: only a hang-up before the swap's renames, or after them with an
# older release in place, shows it.
s/^trap '' HUP INT TERM$/trap '' INT TERM/
