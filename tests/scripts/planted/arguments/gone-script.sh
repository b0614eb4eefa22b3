#!/bin/sh
# expect: arguments: a row for tests/wine/malformed.sh, which is no script of the checkout: drop its rows
# patches: tests/wine/malformed.sh
# A checkout without a script that rows of the check's table name. Run by plant.sh in its copy.
# The copy of a source without .git is no checkout: it is made one here, as the fault needs.
[ -d .git ] || { git init -q . && git add -A; }
git rm -qf "$1"
