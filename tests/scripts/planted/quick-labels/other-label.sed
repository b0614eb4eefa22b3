# expect: FAILED: README.md's --quick row skips the tests labelled heavy, test.sh's --quick those labelled slow
# patches: README.md
# The --quick row names another label than test.sh's.
/^| `\.\/test\.sh --quick` |/s/labelled `slow`/labelled `heavy`/
