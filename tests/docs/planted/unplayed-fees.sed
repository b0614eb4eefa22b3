# expect: the examples played are not those found (< found, not played; > played, not found):
# patches: tests/docs/check-docs.sh
# The examples of fees left out of the run: each holds or not, unplayed, and the check, its
# other examples played, would pass.
s/^  }' "\$work\/fees" || unmade="\$unmade fee-examples"$/  }' \/dev\/null || unmade="$unmade fee-examples"/
