# expect: FAILED: README.md's --quick row names nothing.*, which matches no test that ./test.sh --quick skips
# patches: README.md
# The --quick row names a pattern that no test left out matches.
/^| `\.\/test\.sh --quick` |/s/ (`scripts\.\*`)/ (`scripts.*`, `nothing.*`)/
