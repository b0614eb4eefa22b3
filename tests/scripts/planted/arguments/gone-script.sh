#!/bin/sh
# expect: arguments: a row for tests/wine/malformed.sh, which is no script of the checkout: drop its rows
# patches: tests/wine/malformed.sh
# A checkout without a script that rows of the check's table name. Run by plant.sh in its copy.
git rm -qf "$1"
