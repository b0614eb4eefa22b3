# expect: FAILED: README.md has no row | `./test.sh --quick` | WHAT IT DOES |
# patches: README.md
# The --quick row is gone, another in its place.
s/^| `\.\/test\.sh --quick` |/| `.\/test.sh --fast` |/
